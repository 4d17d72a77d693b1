/*
 * Moves captured pictures and sound through two bounded queues to a worker, which encodes them and
 * passes the packets on to be emitted as packetReady. The capture handlers drop what is too old or
 * what the network's backlog leaves no room for, so the worker sees only what is to be encoded. A
 * break in the pictures is remembered in a flag that travels with the next queued picture and
 * makes the encoder start afresh with a key frame.
 */
#include "media/Publisher.h"

#include "media/AudioEncoder.h"
#include "media/Camera.h"
#include "media/Microphone.h"
#include "media/VideoEncoder.h"
#include "media/Worker.h"

namespace pavilo::media {

namespace {

// More than the two input queues can turn into, so an encoded frame is never lost here.
constexpr size_t packetsInFlight = 512;
constexpr double neutralGain = 50;

} // namespace

struct Publisher::Encoders {
    VideoEncoder video;
    AudioEncoder audio;
};

Publisher::Publisher(std::function<qint64()> backlog)
    : m_backlog(std::move(backlog))
    , m_packets(packetsInFlight, [this](const Packet& packet) { emit packetReady(packet); })
    , m_encoders(std::make_unique<Encoders>())
    , m_worker(std::make_unique<Worker>("encoder", [this] { return encode(); }))
{
}

// Members go in reverse order of declaration, so the worker is destroyed before the encoders and
// queues that encode() uses.
Publisher::~Publisher() = default;

void Publisher::attachCamera(const Camera* camera, const VideoSettings& settings)
{
    disconnect(m_camera);
    // The first picture of another camera has nothing in common with the last one encoded, so it
    // has to become a key frame.
    m_interrupted = true;
    if (camera) {
        m_camera = connect(camera, &Camera::captured, this,
                           [this, settings](const QVideoFrame& picture) { addPicture(picture, settings); });
    }
}

void Publisher::attachMicrophone(const Microphone* microphone, int gain)
{
    disconnect(m_microphone);
    if (microphone) {
        m_microphone = connect(microphone, &Microphone::captured, this,
                               [this, gain](const Sound& sound) { addSound(sound, gain); });
    }
}

void Publisher::addPicture(const QVideoFrame& picture, const VideoSettings& settings)
{
    // As m_lastPicture begins at m_start, this also drops pictures from before the publisher
    // existed, whose timestamps would be negative in send().
    if (Time(picture.startTime()) <= m_lastPicture)
        return;
    m_lastPicture = Time(picture.startTime());
    if (m_backlog() > videoBacklogLimit) {
        m_interrupted = true;
        return;
    }
    // Taking the flag and clearing it in one step marks just the first picture after a break.
    m_pictures.push({picture, settings, std::exchange(m_interrupted, false)});
    m_worker->wake();
}

void Publisher::addSound(Sound sound, int gain)
{
    if (sound.time < m_start || m_backlog() > audioBacklogLimit)
        return;
    // A gain of 50 gives the factor 1, 100 gives 2 and 0 gives silence.
    amplify(sound.samples, gain / neutralGain);
    m_sounds.push(std::move(sound));
    m_worker->wake();
}

Time Publisher::encode()
{
    // All waiting sound goes first and then a single picture, so sound that arrives meanwhile
    // waits for one picture at most.
    while (const auto sound = m_sounds.take()) {
        for (const TimedPacket& packet : m_encoders->audio.encode(*sound))
            send(Packet::Type::Audio, packet.time, packet.body);
    }

    const auto job = m_pictures.take();
    if (!job)
        return Worker::untilWoken;
    if (job->afterBreak)
        m_encoders->video.requestKeyFrame();
    const Time time(job->picture.startTime());
    send(Packet::Type::Video, time, m_encoders->video.encode(job->picture, time, job->settings));
    // More pictures may be queued, so this does not ask to sleep until woken.
    return Time::zero();
}

void Publisher::send(Packet::Type type, Time time, const QByteArray& body)
{
    if (!body.isEmpty())
        m_packets.post({type, quint32((time - m_start) / std::chrono::milliseconds(1)), body});
}

} // namespace pavilo::media
