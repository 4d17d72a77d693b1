#include "media/Speaker.h"

#include <QAudioSink>
#include <QMediaDevices>

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

// Long enough to ride out the decoding of a large key frame on a busy machine.
constexpr Time bufferLength = 250ms;
constexpr qsizetype sampleSize = sizeof(Samples::value_type);

class DeviceSpeaker : public Speaker {
public:
    // Qt's list of sound devices belongs to the thread that asks first, which must not be a worker.
    DeviceSpeaker() { QMediaDevices::defaultAudioOutput(); }

    bool open(SoundFormat format) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        m_sink = std::make_unique<QAudioSink>(device, toAudioFormat(format));
        m_sink->setBufferSize(format.samplesIn(bufferLength) * sampleSize);
        m_stream = m_sink->start();
        if (!m_stream || m_sink->state() == QAudio::StoppedState)
            close();
        return m_sink != nullptr;
    }

    void close() override { m_sink.reset(); }
    Time played() override { return Time(m_sink->processedUSecs()); }

    qsizetype room() override
    {
        // A stream whose server has gone reports nonsense until the sink hears of it.
        const qsizetype bytes = m_sink->bytesFree();
        const bool sane = bytes > 0 && bytes < 16 * m_sink->bufferSize() && m_sink->error() != QAudio::FatalError;
        return sane ? bytes / sampleSize : 0;
    }

    void write(const Samples& samples) override
    {
        // Qt 6.4 never unlocks its connection after writing to such a stream, so ask once more.
        if (room() > 0)
            m_stream->write(reinterpret_cast<const char*>(samples.constData()), samples.size() * sampleSize);
    }

private:
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
};

} // namespace

std::unique_ptr<Speaker> deviceSpeaker()
{
    return std::make_unique<DeviceSpeaker>();
}

} // namespace pavilo::media
