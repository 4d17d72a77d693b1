#pragma once

#include <QSize>

#include <optional>

struct SwsContext;

namespace pavilo::media {

/// What a libswscale context converts: a source's sides and pixel format, to a size and pixel format; and, with a
/// `matrix`, the source's colour matrix and range, converted to full-range RGB.
struct ScalingShape {
    int width = 0;
    int height = 0;
    int format = -1;
    QSize size;
    int target = -1;
    int flags = 0;
    int matrix = -1; ///< An SWS_CS_ value; -1 leaves libswscale's own.
    bool fullRange = false;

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

    /// Null if libswscale cannot convert \a shape.
    SwsContext* context(const ScalingShape& shape);

private:
    SwsContext* m_context = nullptr;
    std::optional<ScalingShape> m_shape;
};

} // namespace pavilo::media
