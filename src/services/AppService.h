#pragma once

#include "services/FatalStatus.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <vector>

namespace pavilo {

namespace rtmp {
class Connection;
}

class APIManager;
class Clock;
class Device;
struct ChannelInfo;
struct Config;

/// The one connection to the application server, which holds the login and knows the live channels.
///
/// A call made while not connected is not sent, and none of its handlers runs. One that is sent ends in its result
/// handler, or in its error handler after an error, 15 s of silence or the end of its connection, as long as its
/// context lives.
class AppService : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void()>;
    using ResultHandler = std::function<void(const QVariant& result)>;

    AppService(const Config& config, APIManager& holders, Clock& clock, Device& device);

    bool connected() const;
    /// A connection is on its way, perhaps to the server of a channel being entered.
    bool connecting() const { return !m_waiters.empty(); }

    /// Connects, leaving the present server without a fuss. `onFailed` is for ending a wait: a failure is already a
    /// fatal status, and a rejection shows nothing.
    ///
    /// `connect_app_url` names the server that we are on: it is empty from the start of a connection until it has
    /// succeeded, and again after a rejection, a lost connection or a login that the server refused or left
    /// unanswered, so that the next entry of a channel there moves again. Until the first connection it names the
    /// environment's server.
    void connectTo(const QString& address, QObject* context = nullptr, Callback onConnected = {},
                   Callback onFailed = {});
    /// Connects and, if a user is logged in, registers them there.
    void moveTo(const QString& address, QObject* context, Callback onReady, Callback onFailed);
    /// Waits for the connection that is on its way, wherever it goes.
    void awaitConnection(QObject* context, Callback onConnected, Callback onFailed);
    void close();

    /// Registers the present user with the present session key. If the server refuses it or stays silent, the
    /// connection no longer counts as being on that server.
    void setLogin(QObject* context = nullptr, Callback onResult = {}, Callback onError = {});
    void setLogout(const QString& id);
    void createChannel(ChannelInfo channel);
    /// An empty list code asks for this partner's channels.
    void getChannelList(const QString& listCode, QObject* context, ResultHandler onResult, Callback onError);
    void getCasterIdxChannel(const QString& casterIdx, QObject* context, ResultHandler onResult, Callback onError);

signals:
    void fatalStatus(pavilo::FatalStatus status);

private:
    struct Waiter {
        QPointer<QObject> context;
        Callback onConnected;
        Callback onFailed;
    };

    void call(const QString& method, const QVariantList& arguments, QObject* context, ResultHandler onResult,
              Callback onError);
    void statusHandler(const QString& code);
    void notifyWaiters(Callback Waiter::*outcome);

    const Config& m_config;
    APIManager& m_holders;
    Clock& m_clock;
    rtmp::Connection* m_connection;
    std::vector<Waiter> m_waiters;
    /// Counts the connections, so that the refused login of an earlier one cannot undo a later one.
    int m_connections = 0;
    /// The next closure is our own doing, follows a change of network, or has already been explained.
    bool m_closureExpected = false;
};

} // namespace pavilo
