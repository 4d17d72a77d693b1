/*
 * Carries the rules that screens share: filling the holders from the servers, starting and ending
 * a login, deciding whether a watch entry may go on, and closing the application. Each request
 * function sends the common fields and copies an accepted answer into its holder, some then
 * emitting a signal for the lists. acceptLogin() and endLogin() change the user record together
 * with the application's login state. A fatal status passes through serviceCheckFault() to
 * appClose(), which lets listeners send their last requests before the connection is closed.
 */
#include "services/GlobalFunctions.h"

#include "model/GlobalVars.h"
#include "model/ParamUtil.h"
#include "model/Value.h"
#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/Application.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/LocalStore.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {
namespace {

// The status must be one of the six, as anything else reaches Q_UNREACHABLE(). A new enumerator
// needs its text here.
QString messageOf(FatalStatus status)
{
    // clang-format off
    switch (status) {
    case FatalStatus::RegularMaintenance: return u"정기 점검중 입니다."_s;
    case FatalStatus::TemporaryMaintenance: return u"임시 점검중 입니다."_s;
    case FatalStatus::BadConnection: return u"서버와의 연결 상태가 좋지 않습니다."_s;
    case FatalStatus::ConnectionLost: return u"서버와의 접속이 끊겨\n프로그램을 종료합니다."_s;
    case FatalStatus::LoginElsewhere: return u"다른곳에서 로그인 하였습니다.\n어플리케이션을 종료합니다."_s;
    case FatalStatus::NoInternet: return u"인터넷 연결이 원활하지 않습니다."_s;
    }
    // clang-format on
    Q_UNREACHABLE();
}

} // namespace

GlobalFunctions::GlobalFunctions(Services& services)
    : m_services(services)
{
}

void GlobalFunctions::requestUserInfoAPI()
{
    // The count is compared when the answer comes. Sent at 0, with a logout in between making it
    // 1, the answer is dropped without a message.
    const int logouts = m_logouts;
    m_services.api.send(Label::Info, m_services.api.returnCommonParams(), this, [this, logouts](const Answer& answer) {
        if (!APIManager::userAnswer(answer) || logouts != loginsEnded())
            return;
        if (!answer.accepted())
            return m_services.popups.alert(answer.message);
        m_services.holders.setUser(answer);
        m_services.holders.setLinkURL();
    });
}

void GlobalFunctions::requestDeniedAPI()
{
    m_services.api.send(Label::Denied, m_services.api.returnCommonParams(), this, [this](const Answer& answer) {
        if (!answer.accepted())
            return;
        QStringList words;
        for (const QVariant& word : value::list(value::at(answer.array, "words")))
            words.append(value::text(word));
        // The new words replace the whole list; a refused answer leaves the former filter working.
        m_textFilter.setWords(words);
    });
}

void GlobalFunctions::requestEventRankingAPI()
{
    m_services.api.send(Label::EventRanking, m_services.api.returnCommonParams(), this, [this](const Answer& answer) {
        if (!answer.accepted())
            return;
        m_services.holders.event_ranking_data = EventRanking::from(answer.data);
        emit eventRankingChanged();
    });
}

void GlobalFunctions::requestBannerAPI()
{
    m_services.api.send(Label::Banner, m_services.api.returnCommonParams(), this, [this](const Answer& answer) {
        const QVariant main = value::at(answer.data, "main");
        // An answer without "main" keeps the present banners, while a "main" without "top" clears
        // them. Both an update and a clearing emit bannerChanged().
        if (!answer.accepted() || !value::isPresent(main))
            return;
        const QVariant top = value::at(main, "top");
        m_services.holders.banner_data =
            value::isPresent(top) ? std::optional(value::records<Banner>(top)) : std::nullopt;
        emit bannerChanged();
    });
}

void GlobalFunctions::requestLinkAPI()
{
    const Fields fields = m_services.api.returnCommonParams().add("auid", m_services.device.applicationId());
    m_services.api.send(Label::Link, fields, this, [this](const Answer& answer) {
        if (!answer)
            return;
        if (!answer.accepted())
            return m_services.popups.alert(answer.message);
        // Data that is not a map leaves the old links in place and `mainComp` unset, so start-up
        // does not count as done.
        if (answer.data.typeId() != QMetaType::QVariantMap)
            return;

        APIManager& holders = m_services.holders;
        holders.link_data.clear();
        const QVariantMap links = answer.data.toMap();
        for (auto link = links.begin(); link != links.end(); ++link) {
            if (link->typeId() == QMetaType::QString)
                holders.link_data.insert(link.key(), link->toString());
        }
        // Has to follow the filling, because the session key is put on the links that are present
        // at that moment.
        holders.setLinkURL();
        m_services.vars.mainComp = true;
    });
}

Fields GlobalFunctions::loginFields(const QString& id, const QString& password) const
{
    return m_services.api.returnCommonParams()
        .add("param[id]", ParamUtil::paramBase64Encoder(id))
        .add("param[pw]", ParamUtil::paramBase64Encoder(password))
        .add("param[encryptYN]", u"Y"_s);
}

void GlobalFunctions::acceptLogin(const Answer& answer)
{
    // The caller checks acceptance. `sesskey` stays that of this login, while the key in
    // `common_data` moves on with each stored answer.
    m_services.holders.setUser(answer);
    m_services.app.login_on = true;
    m_services.app.sesskey = answer.sessKey;
}

void GlobalFunctions::goLogout()
{
    m_services.api.send(Label::Logout, m_services.api.returnCommonParams(), this, [this](const Answer& answer) {
        // Even a refusal has brought a new session key, which the links must take. The logout
        // itself does not depend on it, as endLogin() below runs at once.
        if (answer)
            m_services.holders.setLinkURL();
    });
    endLogin(Record::Drop);
}

void GlobalFunctions::endLogin(Record record)
{
    // The id has to be read here, before the record is dropped or its id cleared further down.
    if (const auto& user = m_services.holders.login_data)
        m_services.appService.setLogout(user->id);
    m_services.app.login_on = false;
    m_services.app.sesskey.clear();
    // Raised before loginEnded() is emitted, so that a listener asking for the user again starts
    // from the new count.
    ++m_logouts;
    std::optional<UserRecord>& user = m_services.holders.login_data;
    if (record == Record::Drop)
        user.reset();
    else if (user)
        user->id.clear();
    emit loginEnded();
}

bool GlobalFunctions::mayEndLogin(QObject* owner)
{
    if (m_services.vars.watch_request)
        m_services.popups.alert(messages::entering, owner);
    return !m_services.vars.watch_request;
}

void GlobalFunctions::endsLoginIfAccepted(QObject& request)
{
    // A counter, because requests can overlap: with two on their way it is 2, and isLoginEnding()
    // stays true until both are destroyed. An answer alone does not lower it, so the object must
    // not outlive its request for long.
    ++m_loginEnders;
    connect(&request, &QObject::destroyed, this, [this] { --m_loginEnders; });
}

void GlobalFunctions::alertBadConnection(QObject* owner)
{
    if (!isEnding())
        m_services.popups.alert(messages::badConnection, owner);
}

bool GlobalFunctions::broadCastCall()
{
    // The box callbacks capture the application object behind this reference, not the local name,
    // so they may run after this function has returned.
    Application& app = m_services.app;
    PopupManager& popups = m_services.popups;
    if (!m_services.holders.loggedIn()) {
        popups.select(messages::loginRequired, this, [&app] { app.goLogin(); });
        return false;
    }
    if (m_services.holders.channel_now_data) {
        popups.alert(u"방송중에는 시청하실 수 없습니다."_s);
        return false;
    }
    // Only a network known to be mobile is held back; Unknown passes like Wifi. As the checks
    // return one by one, the user sees one box at most.
    if (app.currentNetwork() == Application::Network::Mobile && !m_services.store.auto3g4g()) {
        popups.alert(u"3G 모드에서 시청이 차단되어 있습니다.\n앱 설정을 확인해주시기 바랍니다."_s, this,
                     [&app] { app.networkHandler(); });
        return false;
    }
    return true;
}

void GlobalFunctions::serviceCheckFault(FatalStatus status)
{
    if (m_closing)
        return;
    // Set before the box is shown, so that alertBadConnection() stays quiet from here on and does
    // not cover the reason.
    m_fatal = true;
    // Confirming the box and the timer can both call appClose(); the second call finds m_closing
    // set and does not close again.
    m_services.clock.schedule(5s, this, [this] { appClose(); });
    m_services.popups.alert(messageOf(status), this, [this] { appClose(); });
}

void GlobalFunctions::offerCoinStore(const QString& message, QObject* owner, bool late)
{
    PopupManager::Box offer{message, AlertType::Select, owner,
                            [this] { m_services.holders.openPage(WebPage::StoreCoin); }};
    if (late)
        m_services.popups.tell(std::move(offer));
    else
        m_services.popups.show(std::move(offer));
}

void GlobalFunctions::appClose()
{
    // Stands before the guard, so a repeated call shows the notice again. On iOS the application
    // does not exit by itself, and the user is asked to end it.
    if (m_services.device.isIOS())
        m_services.popups.progress(u"앱을 종료한 후 다시 시작해 주십시요"_s, this);
    if (std::exchange(m_closing, true))
        return;

    // The signal is emitted inside finish()'s first function, so that requests sent directly by
    // its listeners are counted and waited for, one second at most.
    m_services.api.finish([this] { emit closing(); },
                          [this] {
                              // Runs after those last requests, which may still need the room's
                              // record or the connection; the exit comes last.
                              m_services.holders.channel_now_data.reset();
                              m_services.appService.close();
                              if (!m_services.device.isIOS())
                                  m_services.device.exit();
                          });
}

} // namespace pavilo
