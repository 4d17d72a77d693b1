#pragma once

#include "bench/Figure.h"

namespace pavilo::bench {

class Stage;

Figures measureDecoding(Stage& stage);
Figures measureQuietRoom(Stage& stage);
Figures measureFirstFrame(Stage& stage);
/// A viewer in a quiet room and one in a storm, side by side for ten minutes, or for PAVILO_BENCH_SECONDS.
Figures measureLongRuns(Stage& stage);
Figures measureListScaling(Stage& stage);
Figures measureColdStart(Stage& stage);
Figures measureIdleFrames(Stage& stage);

} // namespace pavilo::bench
