#pragma once

#include "media/Picture.h"
#include "model/CloseType.h"
#include "model/ScreenMetrics.h"
#include "platform/Timer.h"
#include "player/VideoLayout.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pavilo {

namespace rtmp {
class Connection;
class Stream;
} // namespace rtmp

class Device;
struct ChannelInfo;
struct GlobalVars;

/// What a player needs of the client. The references outlive it.
struct PlayerContext {
    GlobalVars& vars;
    Clock& clock;
    const Device& device;
    ScreenMetrics screen;
};

/// What the media server asks of a caster.
struct MediaLogin {
    QString id;
    QString sessKey;
    QString partnerCode;
};

/// One connection to a media server, one stream on it, and the picture that a PlayerView draws. It is used once.
///
/// However it ends, it reports closed() exactly once, and never from inside stop(). It may be destroyed from any of
/// its signals but layoutChanged() and statusChanged().
class Player : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room makes its player")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int vol READ vol WRITE setVol NOTIFY volChanged)
    Q_PROPERTY(QRectF videoArea READ videoArea NOTIFY layoutChanged)
    Q_PROPERTY(int videoRotation READ videoRotation NOTIFY layoutChanged)
    Q_PROPERTY(bool videoMirrored READ videoMirrored NOTIFY layoutChanged)
    Q_PROPERTY(QVideoSink* video READ video WRITE setVideo NOTIFY videoChanged)

public:
    enum class Status { Ready, Connected, Playing, Paused, VodStop, Closed, Failed };
    Q_ENUM(Status)

    ~Player() override;

    /// Connects to the record's media server; \a login goes along only if the record is that user's own.
    void play(const ChannelInfo& channel, const MediaLogin& login = {});
    /// May be called at any time, and again.
    void stop();

    /// Lays the picture out anew; for a caster, also takes up the camera that `select_cam` names.
    void changeScreen() { CHILD_changeScreen(); }
    /// Fits a landscape broadcast to the aspect and to the way the screen is turned.
    void playerResize();

    Status status() const { return m_status; }
    /// Whether the connection stands and has its stream.
    bool hasStream() const { return m_playerNs != nullptr; }
    /// Whole seconds played; 0 without a stream.
    virtual int position() const { return 0; }

    /// From 0 to 100. A new stream starts at full volume, whatever was set before.
    int vol() const { return m_vol; }
    void setVol(int vol);

    /// What the picture covers in the video container, after turning.
    QRectF videoArea() const { return m_layout.area; }
    int videoRotation() const { return m_layout.rotation; }
    bool videoMirrored() const { return m_layout.mirrored; }

    /// The picture that stands, if any.
    const media::Picture& picture() const { return m_picture; }
    /// Where frames go for Qt's VideoOutput, which a PlayerView sets while it shows one. Without it, pictures are
    /// not converted for it.
    QVideoSink* video() const { return m_video; }
    void setVideo(QVideoSink* video);

signals:
    /// The stream plays, or the server has confirmed publishing.
    void started();
    void closed();
    /// The stream's metadata has come; the aspect is in GlobalVars.
    void metaDataReceived();
    /// The broadcast could not be played (StreamNotFoundClose) or published (PublishFailedClose); closed() follows.
    /// When the caster ends it, the player only sets `player_event` and closes.
    void closeRequested(pavilo::CloseType type);

    void statusChanged();
    void volChanged();
    void layoutChanged();
    void videoChanged();
    void pictureChanged();

protected:
    /// \a failure is what the room is told when the stream never starts.
    Player(const PlayerContext& context, CloseType failure);

    /// Starts playing or publishing.
    virtual void CHILD_Connect(rtmp::Stream& stream, const QString& name) = 0;
    /// Lets go of the stream and of every device. May be called more than once.
    virtual void CHILD_Disconnect() = 0;
    virtual void CHILD_NetStatusHandler(const QString&) { }
    virtual void CHILD_changeScreen() = 0;
    virtual void applyVolume(double) { }
    virtual void wantVideoFrames(bool) { }

    void setStatus(Status status);
    void setLayout(const VideoLayout& layout);
    void showFrame(const media::Picture& picture);
    bool isStopped() const { return m_phase > Phase::Streaming; }

    const PlayerContext m_context;

private:
    enum class Phase { Idle, Starting, Streaming, Stopping, Destroyed };

    void PARENT_NetStatusHandler(const QString& code, const QVariantMap& info);
    void PARENT_Connect();
    void fail();
    void destroy();

    const CloseType m_failure;
    std::unique_ptr<rtmp::Connection> m_playerNc;
    std::unique_ptr<rtmp::Stream> m_playerNs;
    Timer m_startDeadline;
    QString m_streamName;
    Phase m_phase = Phase::Idle;
    Status m_status = Status::Ready;
    int m_vol = 0;
    VideoLayout m_layout;
    QPointer<QVideoSink> m_video;
    media::Picture m_picture;
};

} // namespace pavilo
