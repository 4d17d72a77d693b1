/*
 * Keeps one libswscale context together with the shape it was made for, and replaces it when
 * another shape is asked for.
 */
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

SwsContext* Scaling::context(const ScalingShape& shape)
{
    if (m_shape == shape)
        return m_context;
    // One that cannot be made is not tried again for every frame.
    m_shape = shape;
    sws_freeContext(std::exchange(m_context, nullptr));
    silenceFfmpeg();
    // With no earlier context to compare, this call simply makes a new one.
    m_context =
        sws_getCachedContext(nullptr, shape.width, shape.height, AVPixelFormat(shape.format), shape.size.width(),
                             shape.size.height(), AVPixelFormat(shape.target), shape.flags, nullptr, nullptr, nullptr);
    // The 1 after the target's coefficients selects full range; brightness 0 and 1 << 16, which is
    // 1.0 in 16.16 fixed point, leave contrast and saturation unchanged.
    if (m_context && shape.matrix >= 0)
        sws_setColorspaceDetails(m_context, sws_getCoefficients(shape.matrix), shape.fullRange,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    return m_context;
}

} // namespace pavilo::media
