#pragma once

#include "media/Handover.h"
#include "media/PacketBuffer.h"
#include "media/Picture.h"
#include "media/Speaker.h"

#include <QTimer>

namespace pavilo::media {

class PlaybackEngine;
class Worker;

/// Plays one live stream: packets in, pictures and sound out. The picture follows the sound, or the system clock where
/// there is none.
class Playback : public QObject {
    Q_OBJECT

public:
    explicit Playback(std::unique_ptr<Speaker> speaker = deviceSpeaker());
    ~Playback() override;

    void push(const Packet& packet);

    /// How much must have arrived before playing starts or resumes. Raising it never pauses a playing stream.
    void setBufferTime(Time time);
    /// From 0 to 1.
    void setVolume(double volume);
    /// Whether pictures should come with a frame for Qt's VideoOutput.
    void setVideoFramesWanted(bool wanted);

    /// The play position, counted from the first packet.
    Time time() const { return m_buffer.position(); }

signals:
    /// Playing has started or resumed.
    void bufferFull();
    void bufferEmpty();
    /// While congested, the owner should stop reading from the network.
    void congestionChanged(bool congested);
    /// Due now. Its start time is on the scale of time().
    void frameReady(const pavilo::media::Picture& picture);

private:
    void checkCongestion();

    PacketBuffer m_buffer;
    QTimer m_congestionWatch;
    Handover<Picture> m_frames;
    Handover<bool> m_playingChanges;
    std::unique_ptr<PlaybackEngine> m_engine;
    std::unique_ptr<Worker> m_worker;
};

} // namespace pavilo::media
