/*
 * Feeds the stream's media packets to a Playback and shows the frames that come back through the
 * base class. Playback also steers the stream: it pauses reading when congested, and its buffer
 * signals switch between a short and a long buffer time. Metadata takes a separate path and
 * changes only the shared aspect.
 */
#include "player/WatchPlayer.h"

#include "media/Playback.h"
#include "model/GlobalVars.h"
#include "model/Value.h"
#include "rtmp/Stream.h"

namespace pavilo {

WatchPlayer::WatchPlayer(const PlayerContext& context)
    : Player(context, CloseType::StreamNotFoundClose)
{
    changeScreen();
}

WatchPlayer::~WatchPlayer() = default;

int WatchPlayer::position() const
{
    // Part seconds are dropped: 2.9 seconds count as 2.
    return m_playback ? int(m_playback->time() / std::chrono::seconds(1)) : 0;
}

void WatchPlayer::CHILD_Connect(rtmp::Stream& stream, const QString& name)
{
    using media::Playback;

    m_playback = std::make_unique<Playback>();
    Playback* playback = m_playback.get();
    // With the playback as context, the connection ends when it is destroyed, so packets that
    // arrive while stopping find no receiver.
    connect(&stream, &rtmp::Stream::mediaReceived, playback, [playback](const rtmp::MediaPacket& packet) {
        playback->push({media::Packet::Type(packet.type), packet.timestamp, packet.body});
    });
    connect(&stream, &rtmp::Stream::dataReceived, this, [this](const QString& handler, const QVariantList& arguments) {
        if (handler == u"onMetaData")
            onMetaData(arguments.value(0));
    });
    // The sink may have been set before there was a playback, when wantVideoFrames() had nothing
    // to pass it on to.
    playback->setVideoFramesWanted(video() != nullptr);
    connect(playback, &Playback::frameReady, this, &WatchPlayer::showFrame);
    connect(playback, &Playback::congestionChanged, &stream, &rtmp::Stream::setReadingPaused);
    connect(playback, &Playback::bufferFull, &stream, [this, &stream] { setBufferTime(stream, mainBuffer); });
    connect(playback, &Playback::bufferEmpty, &stream, [this, &stream] { setBufferTime(stream, startBuffer); });

    setBufferTime(stream, startBuffer);
    stream.play(name);
    setStatus(Status::Playing);
}

void WatchPlayer::CHILD_Disconnect()
{
    m_playback.reset();
}

void WatchPlayer::CHILD_NetStatusHandler(const QString& code)
{
    // Stands only until the queued end of destroy() sets Closed.
    if (code == rtmp::status::PlayStop)
        setStatus(Status::VodStop);
}

void WatchPlayer::CHILD_changeScreen()
{
    if (m_context.vars.screen_type == u"P")
        setLayout(VideoLayout::portraitViewer(m_context.vars, m_context.screen));
    else
        playerResize();
}

void WatchPlayer::applyVolume(double volume)
{
    if (m_playback)
        m_playback->setVolume(volume);
}

void WatchPlayer::wantVideoFrames(bool wanted)
{
    if (m_playback)
        m_playback->setVideoFramesWanted(wanted);
}

void WatchPlayer::setBufferTime(rtmp::Stream& stream, std::chrono::seconds time)
{
    m_bufferTime = time;
    // m_playback is not checked: the callers are its own signals and CHILD_Connect(), which has
    // just made it.
    m_playback->setBufferTime(time);
    stream.setBufferTime(time);
}

void WatchPlayer::onMetaData(const QVariant& data)
{
    // A width that reads as 0 leaves the aspect alone, while a negative width or a height that is
    // not positive makes setAspect() fall back to 16:9.
    if (const int width = value::toInt(value::at(data, "scaleW")); width != 0)
        setAspect(m_context.vars, width, value::toInt(value::at(data, "scaleH")));
    // The layout is not redone here, so a receiver has to call changeScreen() for the new aspect
    // to show.
    emit metaDataReceived();
}

} // namespace pavilo
