/*
 * Asks the session's screen-saver service over D-Bus to hold off, and withdraws the request on
 * destruction with the cookie that the service returned. Both calls are asynchronous, so neither
 * waits for the service.
 */
#include "desktop/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments)
{
    const QString service = u"org.freedesktop.ScreenSaver"_s;
    auto message = QDBusMessage::createMethodCall(service, u"/org/freedesktop/ScreenSaver"_s, service, method);
    message.setArguments(arguments);
    // Otherwise the bus could launch a service that is not running just to take this call.
    message.setAutoStartService(false);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(const QString& applicationId)
{
    auto* watcher = new QDBusPendingCallWatcher(callScreenSaver(u"Inhibit"_s, {applicationId, u"실시간 방송"_s}), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        // An error reply, as on a desktop without the service, leaves the cookie empty, and the
        // destructor then sends nothing.
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid())
            m_cookie = reply.value();
    });
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    if (m_cookie)
        callScreenSaver(u"UnInhibit"_s, {*m_cookie});
}

} // namespace pavilo
