#pragma once

namespace pavilo {

/// On a machine without a graphics card, makes Qt Quick paint on the CPU. Emulated OpenGL would redraw the whole window
/// for every picture of a video, at twice the cost. Comes before the first window; QT_QUICK_BACKEND overrides it.
void chooseRenderer();

} // namespace pavilo
