/*
 * Takes a connection from play() to a queued closed(), through phases that only move forward. The
 * status codes of the connection and of its stream arrive in one handler, which creates the
 * stream, notes the start or begins the end. Subclasses do the actual playing or publishing in the
 * CHILD_ methods, and tear-down goes through destroy().
 */
#include "player/Player.h"

#include "model/ChannelInfo.h"
#include "model/GlobalVars.h"
#include "platform/Device.h"
#include "rtmp/Stream.h"
#include "services/Deadlines.h"

#include <QVideoFrame>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

namespace {

// For a server that accepts the connection and then never answers the request for the stream.
constexpr auto startTimeout = 20s;

} // namespace

Player::Player(const PlayerContext& context, CloseType failure)
    : m_context(context)
    , m_failure(failure)
    , m_playerNc(std::make_unique<rtmp::Connection>(deadlinesOn(context.clock)))
    , m_startDeadline(
          context.clock, [this] { fail(); }, Clock::Purpose::Deadline)
{
    connect(m_playerNc.get(), &rtmp::Connection::statusReceived, this, &Player::PARENT_NetStatusHandler);
}

// Defined here because the header only declares Connection and Stream, and deleting them needs
// their full types.
Player::~Player() = default;

void Player::play(const ChannelInfo& channel, const MediaLogin& login)
{
    // A player that was stopped before it ever played is refused too, since stop() has moved it to
    // Destroyed.
    if (m_phase != Phase::Idle)
        return;
    m_phase = Phase::Starting;
    m_streamName = channel.casterStream;
    // Without the check for an empty id, a missing login would match a record whose caster id is
    // empty.
    const bool isOwn = !login.id.isEmpty() && channel.casterId == login.id;
    m_playerNc->open(channel.casterRtmpServer,
                     isOwn ? QVariantList{login.id, login.sessKey, login.partnerCode} : QVariantList());
}

void Player::stop()
{
    if (isStopped())
        return;
    // Before streaming there is no end to wait for, so everything goes at once.
    if (m_phase != Phase::Streaming)
        return destroy();

    // The stream always reports its end, and the tear-down follows on that.
    m_phase = Phase::Stopping;
    CHILD_Disconnect();
    showFrame({});
    m_playerNs->close();
}

void Player::playerResize()
{
    if (m_context.vars.screen_type != u"P")
        setLayout(VideoLayout::landscapeViewer(m_context.vars, m_context.screen, m_context.device.isLandscape()));
}

void Player::setVol(int vol)
{
    vol = std::clamp(vol, 0, 100);
    // Applied even if the number is unchanged: m_vol begins at 0 while the stream begins at full
    // volume, so a first setVol(0) must still get through. A value of 130 is cut to 100 and
    // applied as 1.0.
    applyVolume(vol / 100.0);
    if (std::exchange(m_vol, vol) != vol)
        emit volChanged();
}

void Player::setVideo(QVideoSink* video)
{
    if (std::exchange(m_video, video) == video)
        return;
    wantVideoFrames(video != nullptr);
    // A view's sink still holds what it drew last, which may be another broadcast's. Our own picture from before a
    // cover may stand until the next comes, which is then converted for it.
    if (video && (m_picture.videoFrame().isValid() || !m_picture.isValid()))
        video->setVideoFrame(m_picture.videoFrame());
    emit videoChanged();
}

void Player::setStatus(Status status)
{
    if (std::exchange(m_status, status) != status)
        emit statusChanged();
}

void Player::setLayout(const VideoLayout& layout)
{
    if (std::exchange(m_layout, layout) != layout)
        emit layoutChanged();
}

void Player::showFrame(const media::Picture& picture)
{
    m_picture = picture;
    if (m_video)
        m_video->setVideoFrame(picture.videoFrame());
    emit pictureChanged();
}

void Player::PARENT_NetStatusHandler(const QString& code, const QVariantMap& info)
{
    using namespace rtmp::status;

    if (code == ConnectSuccess)
        return PARENT_Connect();
    const bool refused = endsConnection(code) || info.value(u"level"_s) == u"error"_s;
    // Tested before the plain end of a connection, so that a loss while starting also emits
    // closeRequested(). Once streaming, an error that does not end the connection is no reason to
    // stop.
    if (code == PlayStreamNotFound || (refused && m_phase == Phase::Starting))
        return fail();
    if (endsConnection(code))
        return destroy();

    if (code == PlayStart || code == PublishStart) {
        // A repeated start report is ignored, and one that comes while stopping cannot revive the
        // player.
        if (m_phase == Phase::Starting) {
            m_phase = Phase::Streaming;
            m_startDeadline.stop();
            emit started();
        }
        return;
    }

    // Set before the tear-down, so that it can be read by the time closed() arrives.
    if (code == PlayUnpublishNotify)
        m_context.vars.player_event = CloseType::CasterClose;
    if (code == PlayUnpublishNotify || code == PlayStop || code == UnpublishSuccess)
        destroy();
    else if (code == "NetStream.Pause.Notify"_L1)
        setStatus(Status::Paused);
    else if (code == "NetStream.Unpause.Notify"_L1)
        setStatus(Status::Playing);
    // Runs even after destroy(), whose final status is still waiting in the event queue and so
    // replaces one set here.
    CHILD_NetStatusHandler(code);
}

void Player::PARENT_Connect()
{
    setStatus(Status::Connected);
    m_startDeadline.start(startTimeout);
    m_playerNs = std::make_unique<rtmp::Stream>(*m_playerNc);
    // Connected before CHILD_Connect() sends its request, so that no answer is missed.
    connect(m_playerNs.get(), &rtmp::Stream::statusReceived, this, &Player::PARENT_NetStatusHandler);
    CHILD_Connect(*m_playerNs, m_streamName);
}

void Player::fail()
{
    // Must be asked before destroy() drops the stream. With a stream, the final status becomes
    // Closed instead.
    if (!hasStream())
        setStatus(Status::Failed);
    destroy();
    // Comes last because a receiver may delete the player; closed() is still queued at this point.
    emit closeRequested(m_failure);
}

void Player::destroy()
{
    // Set first, so that isStopped() already holds for whatever the tear-down sets off.
    m_phase = Phase::Destroyed;
    m_startDeadline.stop();
    // The order matters: the subclass lets go of what refers to the stream, then the stream goes,
    // then the connection it was made on.
    CHILD_Disconnect();
    showFrame({});
    m_playerNs.reset();
    m_playerNc.reset();

    // Not left to the connection, which has nothing to report if it never stood.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_status != Status::Failed)
                setStatus(Status::Closed);
            emit closed();
        },
        Qt::QueuedConnection);
}

} // namespace pavilo
