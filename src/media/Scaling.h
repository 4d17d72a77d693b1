#pragma once

#include <QSize>

#include <optional>

struct SwsContext;

namespace pavilo::media {

/// What a libswscale context converts: a source's sides and pixel format, to a size and pixel format.
struct ScalingShape {
    int width = 0;
    int height = 0;
    int format = -1;
    QSize size;
    int target = -1;
    int flags = 0;

    bool operator==(const ScalingShape&) const = default;
};

/// A libswscale context that is made anew only when its shape changes. sws_getCachedContext() compares the settings
/// as libswscale has adjusted them with those asked for, so for a full-range or a 4:4:4 source, or an odd width of
/// RGB, it would make a context for every frame and lose the colour details set on the last.
class Scaling {
public:
    Scaling() = default;
    ~Scaling();
    Q_DISABLE_COPY_MOVE(Scaling)

    /// Null if libswscale cannot convert \a shape. \a made tells whether the context is a new one.
    SwsContext* context(const ScalingShape& shape, bool* made = nullptr);

private:
    SwsContext* m_context = nullptr;
    std::optional<ScalingShape> m_shape;
};

} // namespace pavilo::media
