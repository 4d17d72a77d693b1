#pragma once

#include <QStringList>

#include <memory>
#include <vector>

namespace pavilo::media {

class Camera;
class Microphone;

/// The cameras and the microphone of the device. Nothing is opened until someone asks a device to.
class CaptureDevices {
public:
    /// A source is "test" or the path of a media file. Without sources, the machine's own devices are used; they are
    /// looked for on first use. "none" stands for a device that is not there.
    explicit CaptureDevices(QStringList cameraSources = {}, QString microphoneSource = {});
    ~CaptureDevices();
    Q_DISABLE_COPY_MOVE(CaptureDevices)

    /// Two test cameras and a test microphone.
    static CaptureDevices forTests();

    /// The first file that gives no picture, or no sound, where it should; empty when all is well.
    QString unusableSource() const;

    int cameraCount();
    /// Index 0 faces back and 1 front; a lone camera, such as a laptop's, does for both. Null if there is none.
    Camera* camera(int index);
    /// Null if there is none.
    Microphone* microphone();
    /// Whether any camera or the microphone is capturing.
    bool anyOpen() const;

private:
    void findCameras();

    QStringList m_cameraSources;
    QString m_microphoneSource;
    std::vector<std::unique_ptr<Camera>> m_cameras;
    std::unique_ptr<Microphone> m_microphone;
};

} // namespace pavilo::media
