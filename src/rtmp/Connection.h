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

    explicit Connection(Scheduler scheduler = systemScheduler, QObject* parent = nullptr);
    /// Hangs up without a status.
    ~Connection() override;

    /// Connects to rtmp://host[:port]/app. A standing connection is closed first, and reports that; an attempt that is
    /// still under way is replaced silently.
    void open(const QString& address, const QVariantList& arguments = {});

    /// Sends what is pending and hangs up. `ConnectClosed` follows, unless it was neither connected nor connecting.
    void close();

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

    Scheduler m_scheduler;
    QString m_address;
    std::unique_ptr<Link> m_link; ///< exists while connecting or connected
    bool m_connected = false;
    double m_lastTransaction = 0;
    std::map<double, Responder> m_responders;
};

} // namespace pavilo::rtmp
