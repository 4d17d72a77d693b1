/*
 * Offers the machine's cameras and its default microphone as sources that are read on demand.
 * Listing them starts nothing: a camera starts in open(), the microphone at the first read(). Qt
 * pushes camera frames into a queue of one, and read() fits the newest to the size given to
 * open(); sound is pulled straight from Qt's device. After close(), either can be started again.
 */
#include "media/DeviceSources.h"

#include "media/BoundedQueue.h"
#include "media/PictureConverter.h"

#include <QAudioSource>
#include <QCamera>
#include <QCoreApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

// The frame rate matters more than the size; then the mode that fills the picture with least to spare.
QCameraFormat bestFormat(const QCameraDevice& device, QSize size, int fps)
{
    // Tuples compare from left to right, and the smallest wins. For 1280x720 at 30, a 1920x1080
    // mode at 30 gives (0, 0, 2073600, ...) and beats 640x480 at 30, whose cover of 0.5 gives (0,
    // 0.5, ...). At 5 frames a second the large mode would start with 25 and lose to both.
    const auto drawbacks = [&](const QCameraFormat& format) {
        const QSize offered = format.resolution();
        const double cover = std::min(double(offered.width()) / size.width(), double(offered.height()) / size.height());
        return std::tuple(std::max(fps - qRound(format.maxFrameRate()), 0), std::max(1 - cover, 0.0),
                          offered.width() * offered.height(), format.pixelFormat() == QVideoFrameFormat::Format_Jpeg);
    };
    const QList<QCameraFormat> formats = device.videoFormats();
    return formats.isEmpty() ? QCameraFormat() : std::ranges::min(formats, {}, drawbacks);
}

class DevicePictures : public PictureSource {
public:
    explicit DevicePictures(const QCameraDevice& device)
        : m_device(device)
    {
    }

    void open(QSize size, int fps) override
    {
        m_size = size;
        m_capture = std::make_unique<Capture>();
        m_capture->camera.setCameraDevice(m_device);
        m_capture->camera.setCameraFormat(bestFormat(m_device, size, fps));
        m_capture->session.setCamera(&m_capture->camera);
        m_capture->session.setVideoSink(&m_capture->sink);
        QObject::connect(&m_capture->sink, &QVideoSink::videoFrameChanged, &m_capture->sink,
                         [this](const QVideoFrame& frame) { m_arrived.push(frame); });
        m_capture->camera.start();
    }

    QVideoFrame read(Time) override
    {
        // Without a new frame since the last call, the previous one is shown again.
        if (const auto frame = m_arrived.take())
            m_latest = *frame;
        return m_converter.fill(m_latest, m_size);
    }

    void close() override
    {
        m_arrived.clear();
        m_latest = {};
        m_capture->camera.stop();
        m_capture.reset();
    }

private:
    // Members go in reverse order, so the session is destroyed before the camera and the sink that
    // it points to.
    struct Capture {
        QVideoSink sink;
        QCamera camera;
        QMediaCaptureSession session;
    };

    QCameraDevice m_device;
    QSize m_size;
    BoundedQueue<QVideoFrame> m_arrived{1};
    QVideoFrame m_latest;
    PictureConverter m_converter;
    std::unique_ptr<Capture> m_capture;
};

class DeviceSound : public SoundSource {
public:
    Samples read(qsizetype) override
    {
        if (!m_input) {
            m_input = std::make_unique<QAudioSource>(toAudioFormat(format));
            m_input->setBufferSize(format.samplesIn(40ms) * qsizetype(sizeof(qint16)));
            m_stream = m_input->start();
        }
        // A microphone that failed to start or has stopped gives silence by way of no samples. It
        // is not tried again until close() has reset m_input.
        if (!m_stream || m_input->state() == QAudio::StoppedState)
            return {};

        Samples samples(format.samplesIn(500ms));
        const qint64 bytes = m_stream->read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(qint16));
        // A failed read returns -1, which counts as no bytes. Otherwise bytes become samples: 1920
        // bytes are 960 samples.
        return samples.first(std::max<qint64>(bytes, 0) / qint64(sizeof(qint16)));
    }

    void close() override
    {
        if (!m_input)
            return;
        // Qt 6.4 aborts if a call that it queued for itself arrives after the stop. This thread has no other calls.
        m_input->stop();
        QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
        m_input.reset();
    }

private:
    std::unique_ptr<QAudioSource> m_input;
    // Owned by m_input. It dangles after close(), but the next read() replaces it before using it.
    QIODevice* m_stream = nullptr;
};

} // namespace

std::vector<std::unique_ptr<PictureSource>> devicePictureSources()
{
    QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    // Stable, so that cameras keep the system's order within each group. One of unspecified
    // position counts as not facing the user.
    std::stable_partition(devices.begin(), devices.end(),
                          [](const QCameraDevice& device) { return device.position() != QCameraDevice::FrontFace; });
    std::vector<std::unique_ptr<PictureSource>> sources;
    for (const QCameraDevice& device : std::as_const(devices))
        sources.push_back(std::make_unique<DevicePictures>(device));
    return sources;
}

std::unique_ptr<SoundSource> deviceSoundSource()
{
    return QMediaDevices::defaultAudioInput().isNull() ? nullptr : std::make_unique<DeviceSound>();
}

} // namespace pavilo::media
