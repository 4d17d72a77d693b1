#pragma once

#include "media/Playback.h"
#include "support/Wait.h"

namespace pavilo::test {

/// A sound device whose time the test moves. It keeps the first channel of all it is given.
class ManualSpeaker : public media::Speaker {
public:
    bool open(media::SoundFormat format) override
    {
        const std::scoped_lock lock(m_mutex);
        m_format = format;
        m_samples.clear();
        m_played = {};
        return m_exists;
    }

    void close() override { }

    qsizetype room() override
    {
        const std::scoped_lock lock(m_mutex);
        return m_format.samplesIn(m_played + std::chrono::milliseconds(250)) - m_samples.size() * m_format.channels;
    }

    void write(const media::Samples& samples) override
    {
        const std::scoped_lock lock(m_mutex);
        for (qsizetype i = 0; i < samples.size(); i += m_format.channels)
            m_samples.append(samples[i]);
    }

    media::Time played() override
    {
        const std::scoped_lock lock(m_mutex);
        ++m_readings;
        return m_played;
    }

    /// Returns once the playback has acted on the new time.
    void playUntil(media::Time time)
    {
        int before = 0;
        {
            const std::scoped_lock lock(m_mutex);
            m_played = time;
            before = m_readings;
        }
        EXPECT_EVENTUALLY(m_readings >= before + 3);
        processEvents();
    }

    media::Samples samples()
    {
        const std::scoped_lock lock(m_mutex);
        return {m_samples.cbegin(), m_samples.cend()};
    }

    int rate()
    {
        const std::scoped_lock lock(m_mutex);
        return m_format.rate;
    }

    void unplug() { m_exists = false; }

private:
    std::mutex m_mutex;
    media::SoundFormat m_format;
    media::Samples m_samples;
    media::Time m_played{};
    std::atomic<int> m_readings = 0;
    std::atomic<bool> m_exists = true;
};

/// A playback, and everything that has come out of it.
struct PlaybackRig {
    PlaybackRig()
    {
        using media::Playback;
        QObject::connect(&playback, &Playback::frameReady,
                         [this](const media::Picture& frame) { frames.append(frame); });
        QObject::connect(&playback, &Playback::bufferFull, [this] { events += u'F'; });
        QObject::connect(&playback, &Playback::bufferEmpty, [this] { events += u'E'; });
        QObject::connect(&playback, &Playback::congestionChanged, [this](bool now) { congested = now; });
        playback.setBufferTime(std::chrono::hours(1));
    }

    void push(const QList<media::Packet>& packets, quint32 offset = 0)
    {
        for (const media::Packet& packet : packets)
            playback.push({packet.type, packet.timestamp + offset, packet.body});
    }

    /// Starts only once all is in, so that a slow test cannot cause a stall.
    void play(const QList<media::Packet>& packets)
    {
        push(packets);
        playback.setBufferTime({});
    }

    ManualSpeaker* speaker = new ManualSpeaker;
    media::Playback playback{std::unique_ptr<media::Speaker>(speaker)};
    QList<media::Picture> frames;
    QString events; ///< F for full, E for empty
    bool congested = false;
};

} // namespace pavilo::test
