/*
 * Opens the caster's camera for a preview as soon as the object is made, then hands it, together
 * with the microphone, to a publisher once the connection stands. The base class drives this
 * through the CHILD_ methods. A screen change swaps the camera at any time before the end, and
 * also attaches the new one to the publisher if there is one.
 */
#include "player/LivePlayer.h"

#include "media/Camera.h"
#include "media/CaptureDevices.h"
#include "media/Microphone.h"
#include "media/Publisher.h"
#include "model/GlobalVars.h"
#include "rtmp/Stream.h"

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

// Announced for portrait broadcasts too: their picture travels on its side.
constexpr int scaleW = 16;
constexpr int scaleH = 9;

} // namespace

LivePlayer::LivePlayer(const PlayerContext& context, media::CaptureDevices& devices, const QVariantMap& presets)
    : Player(context, CloseType::PublishFailedClose)
    , m_devices(devices)
    , m_setting(DeviceSetting::fromPreset(presets.value(context.vars.select_resolution)))
    , m_mic(devices.microphone())
{
    // The base constructor could not do this, as the override is reachable only from here on.
    // m_mic must already be set, since the preview depends on it.
    changeScreen();
}

LivePlayer::~LivePlayer()
{
    // The base destructor can no longer reach this override, so the devices are released here.
    LivePlayer::CHILD_Disconnect();
}

void LivePlayer::CHILD_Connect(rtmp::Stream& stream, const QString& name)
{
    // The publisher keeps a reference to the stream, so it must be gone before the stream is;
    // destroy() keeps that order.
    m_publisher = std::make_unique<media::Publisher>([&stream] { return stream.backlog(); });
    connect(m_publisher.get(), &media::Publisher::packetReady, &stream, [&stream](const media::Packet& packet) {
        stream.sendMedia({rtmp::MediaPacket::Type(packet.type), packet.timestamp, packet.body});
    });
    attachDevices();

    stream.publish(name);
    setAspect(m_context.vars, scaleW, scaleH);
    stream.sendData(u"@setDataFrame"_s, {u"onMetaData"_s, QVariantMap{{u"scaleW"_s, scaleW}, {u"scaleH"_s, scaleH}}});
}

void LivePlayer::CHILD_Disconnect()
{
    m_publisher.reset();
    releaseCamera();
    // Clearing the pointer makes a second call harmless: after stop(), destroy() comes through
    // here again.
    if (m_mic)
        std::exchange(m_mic, nullptr)->close();
}

void LivePlayer::CHILD_changeScreen()
{
    // Without this, a late screen change would take the camera again after the player had let go
    // of it.
    if (isStopped())
        return;
    releaseCamera();
    showFrame({});
    setAspect(m_context.vars, scaleW, scaleH);
    setLayout(VideoLayout::preview(m_context.vars, m_context.screen));

    m_cam = m_setting ? m_devices.camera(m_context.vars.select_cam) : nullptr;
    if (m_cam && m_mic) {
        openCamera();
        connect(m_cam, &media::Camera::captured, this,
                [this](const QVideoFrame& frame) { showFrame(media::Picture::fromVideoFrame(frame)); });
    }
    if (!m_publisher)
        return;
    attachDevices();
    if (m_context.vars.screen_type == u"P")
        emit cameraChanged();
}

void LivePlayer::releaseCamera()
{
    if (!m_cam)
        return;
    // The camera belongs to the devices and outlives this use, so a connection left behind would
    // go on showing its frames here.
    m_cam->disconnect(this);
    std::exchange(m_cam, nullptr)->close();
}

void LivePlayer::openCamera()
{
    // m_setting holds a value whenever m_cam is set, because CHILD_changeScreen() picks no camera
    // without one.
    m_cam->open(m_setting->cameraSetting(m_context.vars));
}

void LivePlayer::attachDevices()
{
    if (m_cam)
        openCamera();
    if (m_mic)
        m_mic->open();
    m_publisher->attachCamera(m_cam, m_cam ? m_setting->videoSettings() : media::VideoSettings());
    m_publisher->attachMicrophone(m_mic, DeviceSetting::microphoneGain);
}

} // namespace pavilo
