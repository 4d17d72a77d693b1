#pragma once

#include "model/CloseType.h"

#include <QString>

namespace pavilo {

/// What the user is told when a room ends for that reason; empty when nothing is.
QString closeMessage(CloseType type);

} // namespace pavilo
