#pragma once

#include "model/ChannelInfo.h"

#include <QObject>

namespace pavilo {

struct Answer;
struct Services;

/// The caster's broadcast as the servers know it: started at most once, and ended exactly once if it was started.
class CasterBroadcast : public QObject {
    Q_OBJECT

public:
    explicit CasterBroadcast(Services& services);

    /// Does nothing while the request is out, or after it was accepted.
    void broadcastRequestAPI(const ChannelInfo& record);
    /// Ends the broadcast; one whose start is still unanswered is ended as soon as it is accepted.
    void requestBroadcastEndAPI();

    bool isStarting() const { return m_phase == Phase::Starting; }

signals:
    /// \a record now names the media server and the stream, and is registered with the application server.
    void accepted(const pavilo::ChannelInfo& record);
    void refused(const QString& message);

private:
    enum class Phase { Idle, Starting, OnAir, Over };

    void broadcastRequestSuccessHandler(const Answer& answer, ChannelInfo record);

    Services& m_services;
    Phase m_phase = Phase::Idle;
    QString m_code;
};

} // namespace pavilo
