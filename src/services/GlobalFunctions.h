#pragma once

#include "model/WordFilter.h"
#include "services/FatalStatus.h"
#include "services/Fields.h"

#include <QObject>

namespace pavilo {

struct Answer;
struct Services;

/// The requests and rules that every screen shares.
class GlobalFunctions : public QObject {
    Q_OBJECT

public:
    /// The services are not touched before the first call.
    explicit GlobalFunctions(Services& services);

    // Each of these fills its holder in APIManager.
    void requestUserInfoAPI();
    void requestDeniedAPI();
    void requestEventRankingAPI();
    void requestBannerAPI();
    /// Its accepted answer marks start-up as done.
    void requestLinkAPI();

    /// The fields of the "login" request, by hand or automatic.
    Fields loginFields(const QString& id, const QString& password) const;
    /// Takes an accepted "login" answer as the present login. The application server is not told.
    void acceptLogin(const Answer& answer);
    /// Logs out here at once, and on both servers without waiting for them. The local store is left alone.
    void goLogout();
    /// What a logout does to the user record: it drops it, but a passed verification keeps it, without its id.
    enum class Record { Drop, KeepWithoutId };
    /// The part of a logout that leaves the HTTP API to the caller.
    void endLogin(Record record);
    /// Whether something that may end the login can start; if not, the user has been told why. An entry on its way
    /// may have spent hearts, and its answer opens its room for this login.
    bool mayEndLogin(QObject* owner);
    /// A request whose acceptance ends the login, such as a verification's check, is on its way until \a request is
    /// destroyed. Meanwhile no entry is sent, since its room would open for a login that may end first.
    void endsLoginIfAccepted(QObject& request);
    bool isLoginEnding() const { return m_loginEnders > 0; }
    /// Counts the logins that have ended. A user record asked for before one ended must not be taken: it would bring
    /// back a user whom a logout or a passed verification has logged out. Every reader of "info" checks this.
    int loginsEnded() const { return m_logouts; }

    /// Whether a watch entry may go on; if not, the user has been told why.
    bool broadCastCall();
    /// Asks, with the server's \a message, whether to open the heart store. The box goes with \a owner. An offer
    /// that answers a spend \a late, after its asker had gone, waits for the box on show.
    void offerCoinStore(const QString& message, QObject* owner = nullptr, bool late = false);

    QString msgFiltering(const QString& text) const { return m_textFilter.msgFiltering(text); }

    /// Shows the status's message and closes the application on confirm, or after five seconds.
    void serviceCheckFault(FatalStatus status);
    void appClose();
    /// The application is closing, or shows why it is about to; that message must stay.
    bool isEnding() const { return m_fatal || m_closing; }
    /// Says that a request or a move failed on the way, unless the client is ending and its own message stands.
    void alertBadConnection(QObject* owner = nullptr);

signals:
    /// The login has ended, and what shows the user is to show a guest.
    void loginEnded();
    /// What the live lists order and head their rows by has come, after the first list perhaps.
    void eventRankingChanged();
    void bannerChanged();
    /// The application is about to exit. A request sent from here is given a moment to arrive.
    void closing();

private:
    Services& m_services;
    WordFilter m_textFilter;
    int m_logouts = 0;
    int m_loginEnders = 0;
    bool m_fatal = false;
    bool m_closing = false;
};

} // namespace pavilo
