#include "media/Scaling.h"

#include "media/Ffmpeg.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace pavilo::media {

Scaling::~Scaling()
{
    sws_freeContext(m_context);
}

SwsContext* Scaling::context(const ScalingShape& shape, bool* made)
{
    const bool changed = m_shape != shape;
    if (made)
        *made = changed;
    if (!changed)
        return m_context;
    // One that cannot be made is not tried again for every frame.
    m_shape = shape;
    sws_freeContext(std::exchange(m_context, nullptr));
    silenceFfmpeg();
    m_context =
        sws_getCachedContext(nullptr, shape.width, shape.height, AVPixelFormat(shape.format), shape.size.width(),
                             shape.size.height(), AVPixelFormat(shape.target), shape.flags, nullptr, nullptr, nullptr);
    return m_context;
}

} // namespace pavilo::media
