// The entry checks run in three places: GlobalFunctions::broadCastCall guards the tabs' entries first (login, no open
// room, mobile data), begin() and checkViewLive() here do the rest, and WatchPolicy.cpp says how the five lists differ.
// A payment whose answer cannot be read, or that is lost on the way, reads the balance again, as a heart spend does
// (hearts/SpendingPopup.cpp).
#include "lists/WatchEntry.h"

#include "model/GlobalVars.h"
#include "model/ParamUtil.h"
#include "model/Value.h"
#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/PopupManager.h"
#include "shell/SharedObj.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

UserRecord userOf(const Services& services)
{
    return services.holders.login_data.value_or(UserRecord{});
}

bool offersStore(const WatchPolicy& policy, const QString& code)
{
    static const QStringList mostRefusals{u"block"_s,     u"wrongId"_s, u"wrongCoin"_s, u"needLogin"_s,
                                          u"needAdult"_s, u"needPw"_s,  u"wrongPw"_s};
    return code == u"needCoinPurchase" || (policy.storeForMostRefusals && mostRefusals.contains(code));
}

/// A refusal that comes after its list has gone. An offer to pay goes with the list that would have paid.
void refusedLate(Services& services, const WatchPolicy& policy, const Answer& answer)
{
    const QString code = WatchReturn::from(answer.returned).code;
    if (code == u"needCoin" || code == u"needFan")
        return;
    if (!offersStore(policy, code))
        return services.popups.tell(answer.message);
    services.functions.offerCoinStore(answer.message, nullptr, true);
}

/// The server may have taken the hearts all the same: the user hears that the entry failed, and the balance shows
/// what it holds now. Once its list has gone, the word waits for the box on show.
void paidUnread(Services& services, bool late)
{
    late ? services.popups.tell(messages::noAnswer) : services.popups.alert(messages::noAnswer);
    services.functions.requestUserInfoAPI();
}

ChannelInfo completed(const WatchPolicy& policy, ChannelInfo channel, const WatchData::Media& media)
{
    QString stream = media.codeCodec;
    if (policy.takesChatServer) {
        channel.casterChatServer = media.serverChat;
        if (!media.pcodeCodec.isEmpty())
            stream = media.pcodeCodec;
    } else {
        channel.screenType = media.screenType;
        channel.deviceType = media.deviceType;
    }
    if (policy.takesCodec)
        channel.encodeH264 = media.encodeH264;
    channel.casterRtmpServer = media.server;
    channel.casterStream = media.storage + u'/' + stream;
    return channel;
}

} // namespace

/// One entry, from the tap to its answer. Once it is on its way it holds `watch_request`, which bars every other
/// entry, and it outlives its list until the answer, which may have spent hearts.
class WatchEntry::Attempt : public QObject {
public:
    Attempt(WatchEntry& entry, const ChannelInfo& channel)
        : services(entry.m_services)
        , policy(entry.m_policy)
        , channel(channel)
        , open(entry.m_carryOver)
        , m_entry(&entry)
    {
    }

    /// The request has its answer, or has failed: the bar is lifted, and an attempt whose list has gone goes too.
    /// Returns the list, if it is still there.
    WatchEntry* finish()
    {
        if (services.vars.watch_request == this)
            services.vars.watch_request = nullptr;
        if (!m_entry)
            deleteLater();
        return m_entry;
    }

    /// The answer of an attempt whose list has gone.
    void answeredLate(const Answer& answer) const
    {
        if (answer && !answer.accepted())
            return refusedLate(services, policy, answer);
        if (!answer || !open)
            return;
        const WatchData watch = WatchData::from(answer.data);
        open({completed(policy, channel, watch.media), watch});
    }

    Services& services;
    const WatchPolicy& policy;
    const ChannelInfo channel;
    const CarryOver open;

private:
    QPointer<WatchEntry> m_entry;
};

WatchEntry::WatchEntry(Services& services, WatchSource source)
    : m_services(services)
    , m_policy(WatchPolicy::of(source))
{
}

WatchEntry::~WatchEntry()
{
    // The answer may spend hearts, so it is still awaited; it deletes the attempt.
    if (isOnItsWay())
        m_attempt.release()->setParent(&m_services.api);
}

void WatchEntry::enter(const ChannelInfo& channel)
{
    if (passesGuard())
        begin(channel);
}

void WatchEntry::bookmarkChannelCheck(const QString& casterIdx)
{
    if (!passesGuard())
        return;
    const auto resultHandler = [this](const QVariant& result) {
        if (!value::isPresent(result))
            return m_services.popups.alert(u"현재 방송중이 아닙니다."_s);
        ChannelInfo channel = ChannelInfo::buildChannelInfo(result);
        channel.title = ParamUtil::paramBase64Decoder(channel.title);
        begin(channel);
    };
    m_services.appService.getCasterIdxChannel(casterIdx, this, resultHandler, {});
}

void WatchEntry::abandon()
{
    if (isOnItsWay())
        return;
    m_attempt.reset();
    end();
}

bool WatchEntry::passesGuard()
{
    return !m_policy.guarded || m_services.functions.broadCastCall();
}

// Two answers could both be accepted and both charged, so a second entry waits for the first one's answer,
// whichever list sent it.
bool WatchEntry::isUnderWay() const
{
    return m_enterViewOn || m_services.vars.watch_request;
}

bool WatchEntry::isOnItsWay() const
{
    return m_attempt && m_services.vars.watch_request == m_attempt.get();
}

// A prompt answered late may find another list's entry on its way, sent while this one waited for the user, or a
// verification's check that may end the login.
bool WatchEntry::sendOnItsWay()
{
    QPointer<QObject>& onItsWay = m_services.vars.watch_request;
    const bool another = onItsWay && onItsWay != m_attempt.get();
    if (another || m_services.functions.isLoginEnding()) {
        end();
        m_services.popups.alert(another ? messages::entering : messages::checking);
        return false;
    }
    onItsWay = m_attempt.get();
    return true;
}

void WatchEntry::begin(const ChannelInfo& channel)
{
    if (isUnderWay())
        return m_services.popups.alert(messages::entering);
    // Its room would open, perhaps paid for, for a login that the check's answer ends.
    if (m_services.functions.isLoginEnding())
        return m_services.popups.alert(messages::checking);

    abandon();
    m_attempt = std::make_unique<Attempt>(*this, channel);
    if (m_policy.offersWebPlayer && m_services.device.isIOS() && channel.encodeH264 == u"Y")
        return offerWebPlayer();

    m_enterViewOn = true;
    const bool adultForAdult = channel.isAdult == u"Y" && userOf(m_services).authBirthdayAdultYN == u"Y";
    if (m_policy.adultNotice && adultForAdult && !m_services.vars.check_adult)
        showAdultNotice();
    else
        checkViewLive();
}

void WatchEntry::offerWebPlayer()
{
    const auto goPlayWeb = [this] {
        m_services.holders.openUrl(
            QUrl(m_attempt->channel.webPlayerUrl + u"&sessKey="_s + m_services.holders.sessKey()));
    };
    m_services.popups.show({.msg = u"해당 방송은 모바일 웹에서만\n시청이 가능합니다."_s,
                            .type = AlertType::Select,
                            .owner = m_attempt.get(),
                            .onConfirm = goPlayWeb,
                            .confirm_txt = u"시청하기"_s});
}

void WatchEntry::showAdultNotice()
{
    m_services.sharedObj.openMyAlertAdult(m_attempt.get(), [this](bool accepted, const QVariant&) {
        if (!accepted)
            return end();
        m_services.vars.check_adult = true;
        checkViewLive();
    });
}

void WatchEntry::checkViewLive()
{
    if (refusedAsUnverified() || refusedAsFull())
        end();
    else if (m_attempt->channel.isPwd == u"Y")
        askPassword();
    else
        startWatch({});
}

bool WatchEntry::refusedAsUnverified()
{
    if (m_attempt->channel.isAdult != u"Y" || userOf(m_services).authBirthdayAdultYN != u"N")
        return false;

    PopupManager::Box box{.msg = u"19금 방송입니다.\n성인 인증 후 시청이 가능합니다."_s, .owner = m_attempt.get()};
    if (m_policy.unverified != WatchPolicy::Unverified::Alert) {
        const bool asCert = m_policy.unverified == WatchPolicy::Unverified::OfferAsCert;
        const QVariant pageData = asCert ? QVariantMap{{u"value"_s, u"cert"_s}} : QVariant();
        box.type = AlertType::Select;
        box.confirm_txt = u"인증하기"_s;
        box.onConfirm = [this, pageData] { emit verificationWanted(pageData); };
    }
    m_services.popups.show(box);
    return true;
}

bool WatchEntry::refusedAsFull()
{
    if (m_attempt->channel.users < m_attempt->channel.userMax)
        return false;
    if (m_attempt->channel.channelType == u"direct" && !m_policy.fullDirect.isEmpty()) {
        m_services.popups.alert(m_policy.fullDirect.toString());
        return true;
    }
    if (userOf(m_services).entUnlimit.useYN != u"N")
        return false;

    m_services.popups.show({.msg = u"풀방입니다.\n풀방 입장권을 구매 하시겠습니까?"_s,
                            .type = AlertType::Select,
                            .owner = m_attempt.get(),
                            .onConfirm = [this] { m_services.holders.openPage(WebPage::StoreEntUnlimit); },
                            .confirm_txt = u"구매하기"_s});
    return true;
}

void WatchEntry::askPassword()
{
    const auto inputPwd = [this](bool confirmed, const QVariant& typed) {
        if (!confirmed)
            return end();
        m_enterViewOn = m_policy.holdsAfterPrompt;
        startWatch(typed.toString());
    };
    m_services.sharedObj.nativeTextinputDigStart(u"알림"_s, u"비밀번호를 입력하세요"_s, m_attempt.get(), inputPwd);
}

void WatchEntry::startWatch(const QString& password)
{
    if (!sendOnItsWay())
        return;
    setBusyIndicatorOver(true);
    Attempt& attempt = *m_attempt;
    const auto request = [&attempt, password] {
        requestStartWatchAPI(attempt, u"watch"_s, "param[password]", password);
    };
    // The move will be made again at the next tap, as the connection no longer counts as being anywhere.
    const auto failed = [&attempt] {
        if (WatchEntry* entry = attempt.finish())
            entry->end();
        attempt.services.functions.alertBadConnection();
    };
    // Connecting to no address would count as a lost server, and end the application.
    const QString& server = attempt.channel.serverApp;
    if (m_policy.switchesServer && !server.isEmpty() && server != m_services.holders.connect_app_url)
        m_services.appService.moveTo(server, &attempt, request, failed);
    else
        request();
}

// Static, since the request may outlive the list that sent it; its callbacks go with the attempt.
void WatchEntry::requestStartWatchAPI(Attempt& attempt, const QString& action, const char* field, const QString& value)
{
    Services& services = attempt.services;
    Fields fields = services.api.returnCommonParams();
    fields.add("param[action]", action).add("param[mediaCode]", attempt.channel.idx);
    if (!value.isEmpty())
        fields.add(field, value);

    // A client that is ending opens nothing, and its message stays.
    const bool pays = action == u"spon";
    const auto answered = [&attempt, pays](const Answer& answer) {
        WatchEntry* entry = attempt.finish();
        if (attempt.services.functions.isEnding()) {
            if (entry)
                entry->end();
            return;
        }
        if (!answer && pays)
            paidUnread(attempt.services, !entry);
        if (entry)
            return entry->watchResultHandler(answer);
        attempt.answeredLate(answer);
    };
    // The hearts may have gone all the same. The probe that follows may end the client, and its message then stands.
    const auto faultHandler = [&attempt, pays] {
        Services& services = attempt.services;
        WatchEntry* entry = attempt.finish();
        if (pays)
            services.functions.requestUserInfoAPI();
        if (entry) {
            entry->end();
            return services.functions.alertBadConnection();
        }
        if (pays && !services.functions.isEnding())
            services.popups.tell(messages::badConnection);
    };
    services.api.send(Label::DealLive, fields, &attempt, answered, faultHandler);
}

void WatchEntry::watchResultHandler(const Answer& answer)
{
    if (answer.accepted()) {
        setBusyIndicatorOver(false);
        return goViewLive(WatchData::from(answer.data));
    }
    end();
    if (answer) {
        m_services.holders.live_watch_return = WatchReturn::from(answer.returned);
        banWatchHandler(answer.message);
    }
}

void WatchEntry::banWatchHandler(const QString& message)
{
    PopupManager& popups = m_services.popups;
    const WatchReturn& refusal = m_services.holders.live_watch_return;
    if (refusal.code == u"needCoin")
        popups.select(message, m_attempt.get(), [this, coin = refusal.onAirCoin] { pay(coin); });
    else if (refusal.code == u"needFan")
        popups.select(message, m_attempt.get(), [this, coin = refusal.coin] { pay(coin); });
    else if (offersStore(m_policy, refusal.code))
        m_services.functions.offerCoinStore(message, m_attempt.get());
    else if (m_policy.reloadsAfterRefusal)
        popups.alert(message, this, [this] { emit reloadWanted(); });
    else
        popups.alert(message);
}

void WatchEntry::pay(const QString& coin)
{
    if (!sendOnItsWay())
        return;
    m_enterViewOn = m_policy.holdsAfterPrompt;
    setBusyIndicatorOver(m_policy.busyWhilePaying);
    requestStartWatchAPI(*m_attempt, u"spon"_s, "param[coin]", coin);
}

// The room writes `live_watch_data` when it opens, since an answer may open none.
void WatchEntry::goViewLive(const WatchData& watch)
{
    emit accepted({completed(m_policy, m_attempt->channel, watch.media), watch});
}

void WatchEntry::end()
{
    m_enterViewOn = false;
    setBusyIndicatorOver(false);
}

void WatchEntry::setBusyIndicatorOver(bool busy)
{
    if (std::exchange(m_busy, busy) != busy)
        emit busyChanged();
}

} // namespace pavilo
