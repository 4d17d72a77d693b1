/*
 * Owns the room's player and replaces it for each broadcast. initPlayer first writes the channel's
 * settings into the shared GlobalVars, then builds a LivePlayer for a caster or a WatchPlayer for
 * a viewer, and forwards its signals as the room's own. Later controls change the same shared
 * settings and then tell the player to resize or to change its screen. The waiting flag ends with
 * the first valid picture or with a time limit.
 */
#include "room/RoomVideo.h"

#include "media/CaptureDevices.h"
#include "model/Config.h"
#include "model/GlobalVars.h"
#include "model/Value.h"
#include "player/LivePlayer.h"
#include "player/WatchPlayer.h"
#include "services/APIManager.h"
#include "services/Services.h"
#include "shell/DesignSize.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

namespace {

constexpr int volume = 50;

// Clears the blind flag too, so that the catchBlindHandler call in initPlayer lifts a blind left
// from the previous broadcast.
void takeOver(const ChannelInfo& channel, GlobalVars& vars)
{
    setAspect(vars, value::toInt(channel.scaleW), value::toInt(channel.scaleH));
    vars.screen_type = channel.isPortrait() ? u"P"_s : u"L"_s;
    vars.device_type = channel.deviceType;
    vars.ch_caster_idx = channel.casterIdx;
    vars.encode_h264 = channel.encodeH264;
    vars.adminBlind = false;
}

} // namespace

RoomVideo::RoomVideo(Services& services)
    : m_services(services)
    , m_waitLimit(services.clock, [this] { setWaiting(false); })
{
}

void RoomVideo::initPlayer(const ChannelInfo& channel, bool isCaster)
{
    // Has to precede createPlayer, which hands these settings to the new player.
    takeOver(channel, m_services.vars);
    if (isCaster)
        m_services.vars.select_cam = channel.isPortrait() ? 1 : 0;

    // The view lets go of the old player before it is destroyed.
    const std::unique_ptr<Player> old = std::exchange(m_player, createPlayer(isCaster));
    connect(player(), &Player::started, this, [this] {
        // A stream may have sound only.
        m_waitLimit.start(10s);
        emit started();
    });
    connect(player(), &Player::closed, this, &RoomVideo::closed);
    connect(player(), &Player::closeRequested, this, &RoomVideo::closeRequested);
    connect(player(), &Player::metaDataReceived, this, &RoomVideo::resizePlayerUI);
    connect(player(), &Player::pictureChanged, this, [this] {
        if (m_player->picture().isValid())
            setWaiting(false);
    });
    m_player->setVol(volume);

    // Only a viewer waits. The limit starts with the stream and not here, so connecting does not
    // use up its ten seconds.
    setWaiting(!isCaster);
    catchBlindHandler();
    emit aspectChanged();
    // `old` still owns the previous player at this point and destroys it as the function returns.
    emit playerChanged();
}

std::unique_ptr<Player> RoomVideo::createPlayer(bool isCaster)
{
    const PlayerContext context{m_services.vars, m_services.clock, m_services.device, screenMetrics(m_services.device)};
    if (isCaster) {
        auto live =
            std::make_unique<LivePlayer>(context, m_services.capture, m_services.holders.repository_videoconfig_data);
        connect(live.get(), &LivePlayer::cameraChanged, this, &RoomVideo::cameraChanged);
        return live;
    }
    auto watch = std::make_unique<WatchPlayer>(context);
    // The player is the receiver, so the connection ends with it and a replaced player is not
    // resized.
    connect(&m_services.device, &Device::orientationChanged, watch.get(), &Player::playerResize);
    return watch;
}

// Needs initPlayer to have run, since there is no player before it. Without a login the id is
// empty.
void RoomVideo::play(const ChannelInfo& channel)
{
    const APIManager& holders = m_services.holders;
    const QString id = holders.login_data ? holders.login_data->id : QString();
    m_player->play(channel, {id, holders.sessKey(), m_services.config.PARTNER_CODE});
}

void RoomVideo::stop()
{
    m_player->stop();
}

// Also runs when the stream's metadata arrives, so the view reads the aspect again after the
// player has been resized.
void RoomVideo::resizePlayerUI()
{
    m_player->playerResize();
    emit aspectChanged();
}

void RoomVideo::changeScreen()
{
    m_player->changeScreen();
}

bool RoomVideo::wideAspect() const
{
    return m_services.vars.player_scalew == 16;
}

void RoomVideo::toggleAspect()
{
    // Any width other than 16 counts as not wide, so the first toggle from an unusual aspect leads
    // to 16:9.
    if (wideAspect())
        setAspect(m_services.vars, 4, 3);
    else
        setAspect(m_services.vars, 16, 9);
    resizePlayerUI();
}

void RoomVideo::changeCamera()
{
    if (m_services.capture.cameraCount() < 2)
        return;
    // Relies on the value being 0 or 1: 1 - 0 gives 1, and 1 - 1 gives 0.
    m_services.vars.select_cam = 1 - m_services.vars.select_cam;
    changeScreen();
}

void RoomVideo::catchBlindHandler()
{
    if (std::exchange(m_blind, m_services.vars.adminBlind) != m_services.vars.adminBlind)
        emit blindChanged();
}

void RoomVideo::setWaiting(bool waiting)
{
    // Setting the same state again does nothing. When a picture ends the wait, the limit is
    // cancelled with it.
    if (std::exchange(m_waiting, waiting) == waiting)
        return;
    m_waitLimit.stop();
    emit waitingChanged();
}

} // namespace pavilo
