#pragma once

#include "rtmp/Scheduler.h"
#include "rtmp/Status.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <map>
#include <memory>

namespace pavilo::rtmp {

class Link;
struct Command;
struct Message;
struct SharedObjectMessage;

/// Where the answer to a remote call goes. Neither handler runs once the context is gone or the connection has ended.
struct Responder {
    using Handler = std::function<void(const QVariant&)>;

    QPointer<QObject> context;
    Handler onResult;
    Handler onError;
};

/// A client's connection to a server, which can be opened and closed any number of times.
///
/// It ends with exactly one of `ConnectFailed` (it never stood), `ConnectRejected` and `ConnectClosed`. No status or
/// answer comes from inside the call that caused it, and the connection may be destroyed from any signal or handler.
class Connection : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds ConnectTimeout{15};
    /// A server that has said nothing for this long is pinged, and has this long again to answer.
    static constexpr std::chrono::seconds PingAfter{5};
    static constexpr std::chrono::seconds PingTimeout{5};

    explicit Connection(Scheduler scheduler = systemScheduler, QObject* parent = nullptr);
    /// Hangs up without a status.
    ~Connection() override;

    /// Connects to rtmp://host[:port]/app. A standing connection is closed first, and reports that; an attempt that is
    /// still under way is replaced silently.
    void open(const QString& address, const QVariantList& arguments = {});

    /// Sends what is pending and hangs up. `ConnectClosed` follows, unless it was neither connected nor connecting.
    void close();

    /// From the next connection on, a server that falls silent and leaves a ping unanswered is taken for gone: the
    /// connection ends with `ConnectClosed`, as if it had been dropped. A network that changes under a phone leaves
    /// such connections. The pings wait on the scheduler, whose clock \a now reads. Not for a connection whose reading
    /// is paused, since what waits unread is not heard.
    void keepAlive(Now now) { m_now = std::move(now); }

    bool isConnected() const { return m_connected; }
    QString address() const { return m_address; }

    /// Does nothing while not connected. Without a responder the server is asked for no answer.
    void call(const QString& method, const QVariantList& arguments = {}, Responder responder = {});

signals:
    /// `info` is the whole status object, with "level", "code" and usually "description".
    void statusReceived(const QString& code, const QVariantMap& info);

    // For the streams and shared objects on this connection.
    void streamMessageReceived(const pavilo::rtmp::Message& message, QPrivateSignal);
    void sharedObjectMessageReceived(const pavilo::rtmp::SharedObjectMessage& message, QPrivateSignal);
    void linkDropped(QPrivateSignal);

private:
    friend class SharedObject;
    friend class Stream;

    void send(const Message& message);
    void receive(const Message& message);
    void handleCommand(const Command& command);
    void handleConnectAnswer(const Command& answer);
    void handleAnswer(const Command& answer);
    void handleStatus(const QVariantMap& info);
    void fail(const QString& reason);
    void end(const QVariantMap& info);
    void dropLink();
    void reportLater(const QVariantMap& info);
    void heard();
    void checkSilence();
    void awaitPong();

    Scheduler m_scheduler;
    QString m_address;
    std::unique_ptr<Link> m_link; ///< exists while connecting or connected
    bool m_connected = false;
    double m_lastTransaction = 0;
    std::map<double, Responder> m_responders;

    Now m_now; ///< set when the server is to be pinged
    std::chrono::milliseconds m_lastHeard{0};
    std::chrono::milliseconds m_pinged{0};
    std::unique_ptr<QObject> m_pongAwaited; ///< exists while a ping is unanswered
};

} // namespace pavilo::rtmp
