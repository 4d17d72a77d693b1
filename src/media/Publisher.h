#pragma once

#include "media/Handover.h"
#include "media/Packet.h"
#include "media/Sound.h"
#include "media/VideoSettings.h"

#include <QVideoFrame>

#include <memory>

namespace pavilo::media {

class Camera;
class Microphone;
class Worker;

/// Encodes what a camera and a microphone capture, as H.263 and Nellymoser. Opening and closing them is up to the
/// owner. Timestamps count from the publisher's creation, whatever is attached meanwhile.
class Publisher : public QObject {
    Q_OBJECT

public:
    /// With this many bytes unsent, video is dropped; it resumes with a key frame. Sound is kept up for longer.
    static constexpr qint64 videoBacklogLimit = 256 * 1024;
    static constexpr qint64 audioBacklogLimit = 1024 * 1024;

    /// \a backlog tells how many bytes of the earlier packets the network has not taken yet.
    explicit Publisher(std::function<qint64()> backlog);
    ~Publisher() override;

    /// Each replaces the device before it; null detaches. A gain of 50, out of 100, leaves the sound as it is.
    void attachCamera(const Camera* camera, const VideoSettings& settings);
    void attachMicrophone(const Microphone* microphone, int gain);

signals:
    void packetReady(const pavilo::media::Packet& packet);

private:
    struct Encoders;
    struct PictureJob {
        QVideoFrame picture;
        VideoSettings settings;
        bool afterBreak = false;
    };

    void addPicture(const QVideoFrame& picture, const VideoSettings& settings);
    void addSound(Sound sound, int gain);
    Time encode();
    void send(Packet::Type type, Time time, const QByteArray& body);

    std::function<qint64()> m_backlog;
    const Time m_start = systemTime();
    Time m_lastPicture = m_start;
    bool m_interrupted = false;
    QMetaObject::Connection m_camera;
    QMetaObject::Connection m_microphone;
    BoundedQueue<PictureJob> m_pictures{8};
    BoundedQueue<Sound> m_sounds{100};
    Handover<Packet> m_packets;
    std::unique_ptr<Encoders> m_encoders;
    std::unique_ptr<Worker> m_worker;
};

} // namespace pavilo::media
