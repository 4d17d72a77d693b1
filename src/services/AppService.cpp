/*
 * Keeps one RTMP connection to the application server and turns its status codes into callbacks
 * for those who wait, the value of `connect_app_url`, and fatal statuses. connectTo() queues a
 * waiter and opens the address, and statusHandler() later settles the whole queue with the
 * outcome. moveTo() chains setLogin() onto a successful connection. Remote calls go through
 * call(), which ties the answer, the deadline and the end of the link to one throwaway object.
 * m_closureExpected tells a closure that needs no message from a lost connection.
 */
#include "services/AppService.h"

#include "model/Config.h"
#include "model/ParamUtil.h"
#include "model/Value.h"
#include "platform/Device.h"
#include "rtmp/Connection.h"
#include "services/APIManager.h"
#include "services/Deadlines.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

AppService::AppService(const Config& config, APIManager& holders, Clock& clock, Device& device)
    : m_config(config)
    , m_holders(holders)
    , m_clock(clock)
    , m_connection(new rtmp::Connection(deadlinesOn(clock), this))
{
    connect(m_connection, &rtmp::Connection::statusReceived, this, &AppService::statusHandler);
    // Only a connection that is up can be closed by the change, so without one the flag keeps its
    // value.
    connect(&device, &Device::networkChanged, this, [this] { m_closureExpected |= connected(); });
}

bool AppService::connected() const
{
    return m_connection->isConnected();
}

void AppService::connectTo(const QString& address, QObject* context, Callback onConnected, Callback onFailed)
{
    // Queued before open(), even without callbacks, because connecting() is judged by this list,
    // and the closure of the old server must find it true. Waiters of an earlier attempt stay and
    // get the outcome of this one.
    m_waiters.push_back({context, std::move(onConnected), std::move(onFailed)});
    m_holders.connect_app_url.clear();
    ++m_connections;
    m_closureExpected |= connected();
    m_connection->open(address);
}

void AppService::moveTo(const QString& address, QObject* context, Callback onReady, Callback onFailed)
{
    // The login has to follow the connection even if the caller has lost interest by then.
    const auto logIn = [this, context = QPointer(context), onReady = std::move(onReady), onFailed] {
        if (m_holders.loggedIn())
            setLogin(context, onReady, onFailed);
        else if (context)
            onReady();
    };
    // The service itself is the context, so the waiter is not skipped when the caller dies; the
    // caller's life is checked inside instead. Both callbacks must be set, since they are called
    // here without a test for empty ones.
    connectTo(address, this, logIn, [context = QPointer(context), onFailed] {
        if (context)
            onFailed();
    });
}

void AppService::awaitConnection(QObject* context, Callback onConnected, Callback onFailed)
{
    // Meant for while connecting() is true. At any other time the entry would make connecting()
    // true by itself and wait for the next connectTo().
    m_waiters.push_back({context, std::move(onConnected), std::move(onFailed)});
}

void AppService::close()
{
    // Set before closing, so that the closure raises no fatal status. Those who wait are dropped
    // without either callback.
    m_closureExpected = true;
    m_waiters.clear();
    m_connection->close();
}

void AppService::setLogin(QObject* context, Callback onResult, Callback onError)
{
    const QString id = m_holders.login_data ? m_holders.login_data->id : QString();
    // The answer is awaited here even if the caller has lost interest, since it decides where we are.
    const auto resultHandler = [context = QPointer(context), onResult = std::move(onResult)](const QVariant&) {
        if (context && onResult)
            onResult();
    };
    // The number is taken when the login is sent. If it goes out on connection 1 and connectTo()
    // has since made the count 2, its failure leaves the address of connection 2 alone.
    const auto errorHandler = [this, connection = m_connections, context = QPointer(context),
                               onError = std::move(onError)] {
        if (connection == m_connections)
            m_holders.connect_app_url.clear();
        if (context && onError)
            onError();
    };
    call(u"setLogin"_s, {value::fromText(id), m_holders.sessKey(), m_config.PARTNER_CODE}, this, resultHandler,
         errorHandler);
}

void AppService::setLogout(const QString& id)
{
    // Without a context the call is sent and forgotten: no answer, deadline or error is followed
    // up.
    call(u"setLogout"_s, {value::fromText(id)}, nullptr, {}, {});
}

void AppService::createChannel(ChannelInfo channel)
{
    // `channel` is a copy, so the caller's record keeps its plain title and greeting. The flag is
    // sent along with the two encoded texts.
    channel.base64YN = u"Y"_s;
    channel.title = ParamUtil::paramBase64Encoder(channel.title);
    channel.greeting = ParamUtil::paramBase64Encoder(channel.greeting);
    call(u"createChannel"_s, {channel.toMap()}, nullptr, {}, {});
}

void AppService::getChannelList(const QString& listCode, QObject* context, ResultHandler onResult, Callback onError)
{
    call(u"getChannelList"_s, {listCode.isEmpty() ? m_config.PARTNER_CODE : listCode}, context, std::move(onResult),
         std::move(onError));
}

void AppService::getCasterIdxChannel(const QString& casterIdx, QObject* context, ResultHandler onResult,
                                     Callback onError)
{
    call(u"getCasterIdxChannel"_s, {casterIdx}, context, std::move(onResult), std::move(onError));
}

void AppService::call(const QString& method, const QVariantList& arguments, QObject* context, ResultHandler onResult,
                      Callback onError)
{
    if (!connected())
        return;
    if (!context)
        return m_connection->call(method, arguments);

    // The answer, the deadline or the end of the connection: the first ends the call and so silences the others.
    auto* pending = new QObject(context);
    // `pending` goes before the handler runs, so that neither the deadline nor a dropped link can
    // end the same call again, whatever the handler does.
    const auto succeed = [pending, onResult = std::move(onResult)](const QVariant& result) {
        delete pending;
        onResult(result);
    };
    // The defaulted parameter lets one lambda serve the deadline, which passes nothing, and the
    // error reply, whose value is dropped.
    const auto fail = [pending, onError = std::move(onError)](const QVariant& = {}) {
        delete pending;
        if (onError)
            onError();
    };
    m_clock.schedule(15s, pending, fail, Clock::Purpose::Deadline);
    connect(
        m_connection, &rtmp::Connection::linkDropped, pending, [fail] { fail(); }, Qt::QueuedConnection);
    m_connection->call(method, arguments, {pending, succeed, fail});
}

void AppService::statusHandler(const QString& code)
{
    if (code == rtmp::status::ConnectSuccess) {
        // Flag and address are settled before the waiters run, because a waiter may send its login
        // or open another connection straight away.
        m_closureExpected = false;
        m_holders.connect_app_url = m_connection->address();
        notifyWaiters(&Waiter::onConnected);
    } else if (code == rtmp::status::ConnectClosed) {
        // The closure of the server that a new connection is leaving changes nothing.
        if (!connecting())
            m_holders.connect_app_url.clear();
        // The expectation is used up by one closure; the next unexpected one is reported again.
        if (!std::exchange(m_closureExpected, false))
            emit fatalStatus(FatalStatus::ConnectionLost);
    } else if (code == rtmp::status::ConnectFailed) {
        m_holders.connect_app_url.clear();
        // First, so that those who wait know that the application is ending and leave its message alone.
        emit fatalStatus(FatalStatus::ConnectionLost);
        notifyWaiters(&Waiter::onFailed);
    } else if (code == rtmp::status::ConnectRejected) {
        m_holders.connect_app_url.clear();
        notifyWaiters(&Waiter::onFailed);
    } else if (code == u"NetConnection.OverLapLogin.Closed") {
        m_closureExpected = true;
        emit fatalStatus(FatalStatus::LoginElsewhere);
    } else if (code == u"NetConnection.Connect.NetworkChange") {
        m_closureExpected = true;
    }
}

void AppService::notifyWaiters(Callback Waiter::*outcome)
{
    // The list is emptied first, so a callback may call connectTo() without disturbing this loop,
    // and its new waiter is not told of the old outcome. A waiter whose context is null or gone is
    // skipped.
    for (const Waiter& waiter : std::exchange(m_waiters, {})) {
        if (waiter.context && waiter.*outcome)
            (waiter.*outcome)();
    }
}

} // namespace pavilo
