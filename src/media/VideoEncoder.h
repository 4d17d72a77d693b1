#pragma once

#include "media/Ffmpeg.h"
#include "media/Time.h"
#include "media/VideoSettings.h"

#include <QVideoFrame>

namespace pavilo::media {

/// Encodes H.263.
class VideoEncoder {
public:
    /// The tag body, or nothing if the picture is left out.
    QByteArray encode(const QVideoFrame& picture, Time time, const VideoSettings& settings);
    void requestKeyFrame() { m_untilKeyFrame = 0; }

private:
    bool prepareFor(QSize size);
    bool fitsBudget(Time time, const VideoSettings& settings);
    int quantiser(const VideoSettings& settings) const;

    CodecPtr m_encoder;
    int64_t m_frameCount = 0;
    int m_untilKeyFrame = 0;
    Time m_lastTime{};
    double m_debt = 0; ///< bytes sent beyond what the cap has allowed so far
};

} // namespace pavilo::media
