#pragma once

#include <QRandomGenerator>
#include <QTimer>

namespace pavilo::devserver {

class DevServer;
struct Channel;

/// Made-up viewers who join, chat and send hearts, so that a newcomer's first room is not empty.
class DemoLife {
public:
    explicit DemoLife(DevServer& server);

private:
    void populate(const Channel& channel);
    void stir(const Channel& channel);

    DevServer& m_server;
    QRandomGenerator m_random = QRandomGenerator::securelySeeded();
    QTimer m_timer;
};

} // namespace pavilo::devserver
