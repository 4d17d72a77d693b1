#pragma once

#include "player/Player.h"

namespace pavilo {

namespace media {
class Playback;
}

/// Plays a broadcast for a viewer.
class WatchPlayer : public Player {
    Q_OBJECT

public:
    /// Playing starts, and resumes after a stall, with this much in hand.
    static constexpr std::chrono::seconds startBuffer{2};
    /// Once playing, this much may be kept in reserve.
    static constexpr std::chrono::seconds mainBuffer{15};

    explicit WatchPlayer(const PlayerContext& context);
    ~WatchPlayer() override;

    int position() const override;
    std::chrono::seconds bufferTime() const { return m_bufferTime; }

private:
    void CHILD_Connect(rtmp::Stream& stream, const QString& name) override;
    void CHILD_Disconnect() override;
    void CHILD_NetStatusHandler(const QString& code) override;
    void CHILD_changeScreen() override;
    void applyVolume(double volume) override;
    void wantVideoFrames(bool wanted) override;

    void setBufferTime(rtmp::Stream& stream, std::chrono::seconds time);
    void onMetaData(const QVariant& data);

    std::unique_ptr<media::Playback> m_playback;
    std::chrono::seconds m_bufferTime = startBuffer;
};

} // namespace pavilo
