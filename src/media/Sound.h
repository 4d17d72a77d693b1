/*
 * Describes interleaved 16-bit sound and converts between sample counts, which include all
 * channels, and lengths of time.
 */
#pragma once

#include "media/Time.h"

#include <QAudioFormat>
#include <QList>

#include <algorithm>

namespace pavilo::media {

/// Interleaved 16-bit samples.
using Samples = QList<qint16>;

struct SoundFormat {
    int rate = 0;
    int channels = 0;

    // At 44100 Hz in stereo, 88200 samples last one second. Both rate and channels must be set, as
    // each is a divisor.
    Time duration(qsizetype samples) const { return durationOf(samples / channels, rate); }
    // Counts whole frames before multiplying, so the result never splits a frame between channels.
    qsizetype samplesIn(Time duration) const { return countIn(duration, rate) * channels; }
    bool operator==(const SoundFormat&) const = default;
};

inline QAudioFormat toAudioFormat(SoundFormat format)
{
    QAudioFormat result;
    result.setSampleFormat(QAudioFormat::Int16);
    result.setSampleRate(format.rate);
    result.setChannelCount(format.channels);
    return result;
}

inline void amplify(Samples& samples, double factor)
{
    if (factor == 1)
        return;
    // Clamping keeps loud sound from wrapping round: 20000 doubled becomes 32767, not a negative
    // value.
    for (qint16& sample : samples)
        sample = qint16(std::clamp(sample * factor, -32768.0, 32767.0));
}

struct Sound {
    /// When the first sample sounds.
    Time time{};
    Samples samples;
};

} // namespace pavilo::media
