/*
 * Turns source names into cameras and a microphone, which are built on first request and then kept
 * for the life of the object. findCameras() stands behind both camera accessors, while
 * microphone() builds its own device; unusableSource() checks the named files without building
 * either.
 */
#include "media/CaptureDevices.h"

#include "media/Camera.h"
#include "media/DeviceSources.h"
#include "media/FileSources.h"
#include "media/Microphone.h"
#include "media/TestSources.h"

using namespace Qt::StringLiterals;

namespace pavilo::media {

namespace {

constexpr auto testSource = "test"_L1;
constexpr auto noSource = "none"_L1;
constexpr size_t sides = 2;

bool isFile(const QString& source)
{
    return !source.isEmpty() && source != testSource && source != noSource;
}

std::unique_ptr<SoundSource> soundSource(const QString& source)
{
    if (isFile(source))
        return fileSoundSource(source);
    if (source == testSource)
        return testSoundSource();
    // An empty name ends up here too and means the machine's own microphone.
    return source == noSource ? nullptr : deviceSoundSource();
}

} // namespace

CaptureDevices::CaptureDevices(QStringList cameraSources, QString microphoneSource)
    : m_cameraSources(std::move(cameraSources))
    , m_microphoneSource(std::move(microphoneSource))
{
}

// Defined here because the header only declares Camera and Microphone, and unique_ptr needs the
// complete types to delete them.
CaptureDevices::~CaptureDevices() = default;

CaptureDevices CaptureDevices::forTests()
{
    return CaptureDevices({testSource, testSource}, testSource);
}

QString CaptureDevices::unusableSource() const
{
    for (const QString& source : m_cameraSources) {
        if (isFile(source) && !fileHasPicture(source))
            return source;
    }
    return isFile(m_microphoneSource) && !fileHasSound(m_microphoneSource) ? m_microphoneSource : QString();
}

int CaptureDevices::cameraCount()
{
    findCameras();
    return int(m_cameras.size());
}

Camera* CaptureDevices::camera(int index)
{
    findCameras();
    // A negative index turns into a huge size_t and is refused here as well.
    if (m_cameras.empty() || size_t(index) >= sides)
        return nullptr;
    // With one camera, index 1 becomes min(1, 0) = 0, the same camera.
    return m_cameras[std::min(size_t(index), m_cameras.size() - 1)].get();
}

Microphone* CaptureDevices::microphone()
{
    if (!m_microphone) {
        if (auto source = soundSource(m_microphoneSource))
            m_microphone = std::make_unique<Microphone>(std::move(source));
    }
    return m_microphone.get();
}

bool CaptureDevices::anyOpen() const
{
    return std::ranges::any_of(m_cameras, &Camera::isOpen) || (m_microphone && m_microphone->isOpen());
}

void CaptureDevices::findCameras()
{
    // A search that found nothing is repeated on the next call. Once there are cameras the list
    // stays as it is, so pointers from camera() remain valid.
    if (!m_cameras.empty())
        return;

    auto sources = m_cameraSources.isEmpty() ? devicePictureSources() : std::vector<std::unique_ptr<PictureSource>>();
    for (const QString& source : std::as_const(m_cameraSources)) {
        // "none" adds nothing, so later sources move up: "none", "test" gives a single camera at
        // index 0.
        if (isFile(source))
            sources.push_back(filePictureSource(source));
        else if (source == testSource)
            sources.push_back(testPictureSource(sources.empty() ? TestScene::Day : TestScene::Dusk));
    }
    sources.resize(std::min(sources.size(), sides));
    for (auto& source : sources)
        m_cameras.push_back(std::make_unique<Camera>(std::move(source)));
}

} // namespace pavilo::media
