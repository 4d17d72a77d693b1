// The entry checks run in three places: GlobalFunctions::broadCastCall guards the tabs' entries first (login, no open
// room, mobile data), begin() and checkViewLive() here do the rest, and WatchPolicy.cpp says how the five lists differ.
#include "lists/WatchEntry.h"

#include "model/GlobalVars.h"
#include "model/ParamUtil.h"
#include "model/Value.h"
#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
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
        return services.popups.alert(answer.message);
    services.functions.offerCoinStore(answer.message);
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

WatchEntry::WatchEntry(Services& services, WatchSource source)
    : m_services(services)
    , m_policy(WatchPolicy::of(source))
{
}

WatchEntry::~WatchEntry()
{
    // The answer may have spent hearts, so it is still awaited; it deletes the attempt.
    if (m_requesting)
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
    if (m_requesting)
        return;
    m_attempt.reset();
    end();
}

bool WatchEntry::passesGuard()
{
    return !m_policy.guarded || m_services.functions.broadCastCall();
}

// Two answers could both be accepted and both charged, so a second entry waits for the first request's answer,
// whichever list sent it.
bool WatchEntry::isUnderWay() const
{
    return m_enterViewOn || m_services.vars.watch_request_on;
}

void WatchEntry::setRequesting(bool requesting)
{
    m_requesting = requesting;
    m_services.vars.watch_request_on = requesting;
}

void WatchEntry::begin(const ChannelInfo& channel)
{
    if (isUnderWay())
        return m_services.popups.alert(u"방송 입장 중 입니다."_s);

    abandon();
    m_attempt = std::make_unique<QObject>();
    m_channelTempData = channel;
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
        m_services.device.openUrl(QUrl(m_channelTempData.webPlayerUrl + u"&sessKey="_s + m_services.holders.sessKey()));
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
    else if (m_channelTempData.isPwd == u"Y")
        askPassword();
    else
        startWatch({});
}

bool WatchEntry::refusedAsUnverified()
{
    if (m_channelTempData.isAdult != u"Y" || userOf(m_services).authBirthdayAdultYN != u"N")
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
    if (m_channelTempData.users < m_channelTempData.userMax)
        return false;
    if (m_channelTempData.channelType == u"direct" && !m_policy.fullDirect.isEmpty()) {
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
    m_services.sharedObj.nativeTextinputDigStart(u"비밀번호를 입력하세요"_s, m_attempt.get(), inputPwd);
}

void WatchEntry::startWatch(const QString& password)
{
    setBusyIndicatorOver(true);
    const auto request = [this, password] { requestStartWatchAPI(u"watch"_s, "param[password]", password); };
    // Connecting to no address would count as a lost server, and end the application.
    const QString& server = m_channelTempData.serverApp;
    if (m_policy.switchesServer && !server.isEmpty() && server != m_services.holders.connect_app_url)
        m_services.appService.moveTo(server, m_attempt.get(), request, [this] { end(); });
    else
        request();
}

void WatchEntry::requestStartWatchAPI(const QString& action, const char* field, const QString& value)
{
    Fields fields = m_services.api.returnCommonParams();
    fields.add("param[action]", action).add("param[mediaCode]", m_channelTempData.idx);
    if (!value.isEmpty())
        fields.add(field, value);

    // Once the entry has gone, its answer still completes the record and has the room opened.
    const auto left = [&services = m_services, attempt = m_attempt.get()] {
        attempt->deleteLater();
        services.vars.watch_request_on = false;
    };
    const auto answered = [this, self = QPointer(this), left, &services = m_services, &policy = m_policy,
                           channel = m_channelTempData, open = m_carryOver](const Answer& answer) {
        if (self)
            return watchResultHandler(answer);
        left();
        if (answer && !answer.accepted())
            return refusedLate(services, policy, answer);
        if (!answer || !open)
            return;
        services.holders.live_watch_data = WatchData::from(answer.data);
        open(completed(policy, channel, services.holders.live_watch_data->media));
    };
    const auto faultHandler = [this, self = QPointer(this), left] {
        if (!self)
            return left();
        setRequesting(false);
        end();
        m_services.popups.alert(u"서버와의 연결이 좋지 않습니다."_s);
    };
    setRequesting(true);
    m_services.api.send(Label::DealLive, fields, m_attempt.get(), answered, faultHandler);
}

void WatchEntry::watchResultHandler(const Answer& answer)
{
    setRequesting(false);
    if (answer.accepted()) {
        setBusyIndicatorOver(false);
        m_services.holders.live_watch_data = WatchData::from(answer.data);
        return goViewLive();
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
    m_enterViewOn = m_policy.holdsAfterPrompt;
    setBusyIndicatorOver(m_policy.busyWhilePaying);
    requestStartWatchAPI(u"spon"_s, "param[coin]", coin);
}

void WatchEntry::goViewLive()
{
    emit accepted(completed(m_policy, m_channelTempData, m_services.holders.live_watch_data->media));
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
