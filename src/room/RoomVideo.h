#pragma once

#include "player/Player.h"

namespace pavilo {

struct Services;

/// The room's current player, and the controls that act on its picture.
class RoomVideo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(pavilo::Player* player READ player NOTIFY playerChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    Q_PROPERTY(bool wideAspect READ wideAspect NOTIFY aspectChanged)
    Q_PROPERTY(bool blind READ blind NOTIFY blindChanged)

public:
    explicit RoomVideo(Services& services);

    /// Takes the record's aspect and kind of stream, and replaces the player. A caster's starts the preview.
    void initPlayer(const ChannelInfo& channel, bool isCaster);
    void play(const ChannelInfo& channel);
    void stop();

    void resizePlayerUI();
    void changeScreen();
    void toggleAspect();
    Q_INVOKABLE void changeCamera();
    void catchBlindHandler();

    Player* player() const { return m_player.get(); }
    /// There is no picture yet.
    bool waiting() const { return m_waiting; }
    bool wideAspect() const;
    bool blind() const { return m_blind; }

signals:
    // Those of the current player.
    void started();
    void closed();
    void closeRequested(pavilo::CloseType type);
    void cameraChanged();

    void playerChanged();
    void waitingChanged();
    void aspectChanged();
    void blindChanged();

private:
    std::unique_ptr<Player> createPlayer(bool isCaster);
    void setWaiting(bool waiting);

    Services& m_services;
    Timer m_waitLimit;
    bool m_waiting = false;
    bool m_blind = false;
    std::unique_ptr<Player> m_player;
};

} // namespace pavilo
