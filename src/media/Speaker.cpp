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
    // Qt's connection to the sound server belongs to the thread that asks first, which must not be a worker.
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
    qsizetype room() override { return std::max<qsizetype>(m_sink->bytesFree(), 0) / sampleSize; }
    Time played() override { return Time(m_sink->processedUSecs()); }

    void write(const Samples& samples) override
    {
        if (m_sink->state() != QAudio::StoppedState)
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
