#pragma once

#include "player/DeviceSetting.h"
#include "player/Player.h"

namespace pavilo {

namespace media {
class Camera;
class CaptureDevices;
class Microphone;
class Publisher;
} // namespace media

/// Shows the caster the camera from the moment it is made, and publishes it with the microphone from play() on.
/// Both are released by stop(), by any other end, and by destruction.
class LivePlayer : public Player {
    Q_OBJECT

public:
    /// \a presets are the server's camera presets by name (`videoConfig.VP6`); `select_resolution` picks one.
    LivePlayer(const PlayerContext& context, media::CaptureDevices& devices, const QVariantMap& presets);
    ~LivePlayer() override;

signals:
    /// The camera of a connected portrait broadcast was switched; viewers need to be told, to turn the picture.
    void cameraChanged();

private:
    void CHILD_Connect(rtmp::Stream& stream, const QString& name) override;
    void CHILD_Disconnect() override;
    void CHILD_changeScreen() override;

    void releaseCamera();
    void openCamera();
    void attachDevices();

    media::CaptureDevices& m_devices;
    const std::optional<DeviceSetting> m_setting;
    media::Camera* m_cam = nullptr;
    media::Microphone* m_mic = nullptr;
    std::unique_ptr<media::Publisher> m_publisher;
};

} // namespace pavilo
