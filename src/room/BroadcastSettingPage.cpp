#include "room/BroadcastSettingPage.h"

#include "media/CaptureDevices.h"
#include "model/Config.h"
#include "model/GlobalVars.h"
#include "model/Value.h"
#include "player/DeviceSetting.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/LocalStore.h"
#include "shell/PopupManager.h"
#include "shell/SharedObj.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

bool hasSetUp(const Answer& answer)
{
    return answer.accepted() && value::isPresent(answer.data);
}

// Each answer is the whole of what the server now says, an event that has ended too.
void hold(Services& services, const SavedSetUp& saved)
{
    services.holders.repository_data = saved;
    services.vars.chatKeepLimit = saved.chatKeepLimit != 0 ? saved.chatKeepLimit : GlobalVars().chatKeepLimit;
    services.holders.event_data = saved.eventInfo;
    if (saved.videoConfig)
        services.holders.repository_videoconfig_data = *saved.videoConfig;
}

} // namespace

BroadcastSettingPage::BroadcastSettingPage(Services& services, PageStack& stack)
    : Page(stack, u"Room/BroadcastSettingView.qml"_s)
    , m_services(services)
    , m_owner(userId())
    , m_form(services.config.PARTNER_CODE, services.holders.login_data.value_or(UserRecord()).fanLevelNames,
             services.store.quality())
{
    const TabData tab = data().value<TabData>();
    m_reads = tab.reads;
    if (const auto kept = tab.forms.find(m_owner); kept != tab.forms.end()) {
        m_form.restore(kept->form);
        m_saved = kept->saved;
    }
}

BroadcastSettingPage::~BroadcastSettingPage()
{
    TabData tab = data().value<TabData>();
    tab.forms.insert(m_owner, {m_form.kept(), m_saved});
    tab.reads = m_reads;
    keepData(QVariant::fromValue(tab));
}

QString BroadcastSettingPage::userId() const
{
    const auto& user = m_services.holders.login_data;
    return user ? user->id : QString();
}

void BroadcastSettingPage::activate()
{
    m_services.device.lockPortrait();
    m_services.vars.chatKeepLimit = GlobalVars().chatKeepLimit;
    if (!m_services.holders.loggedIn())
        return offerLogin();
    // Until this visit's read answers, the room takes this user's set-up as it was last read, not another user's.
    if (m_saved)
        hold(m_services, *m_saved);

    // Every visit reads again, so that what the server has changed since reaches the next broadcast.
    const quint64 read = ++m_reads->sent;
    const auto resultHandler = [&services = m_services, self = QPointer(this), owner = m_owner, reads = m_reads,
                                read](const Answer& answer) {
        // An earlier visit's read can be answered last: it would put back what the newer one has replaced.
        if (read < reads->answered)
            return;
        reads->answered = read;
        // One that comes after a logout is not the next user's.
        const auto& user = services.holders.login_data;
        if (hasSetUp(answer) && user && user->id == owner)
            hold(services, SavedSetUp::from(answer.data));
        if (self)
            self->loadRepositoryHandler(answer);
    };
    APIService& api = m_services.api;
    api.send(Label::Repository, api.returnCommonParams().add("param[action]", u"read"_s), &api, resultHandler);
}

void BroadcastSettingPage::offerLogin()
{
    m_services.popups.select(u"로그인 후 방송이 가능합니다.\n로그인 하시겠습니까?"_s, this,
                             [this] { push(Route::Login); });
}

void BroadcastSettingPage::loadRepositoryHandler(const Answer& answer)
{
    // The message on show may say why the room has just closed, so the refusal waits for it to be read.
    if (!answer.accepted())
        return m_services.popups.tell(answer ? answer.message : messages::noAnswer, this);
    if (hasSetUp(answer)) {
        m_saved = SavedSetUp::from(answer.data);
        m_form.load(*m_saved);
    }
}

void BroadcastSettingPage::pickCategory()
{
    pick(u"방송 분류를 선택하세요."_s, m_form.categories(), &BroadcastForm::categoryChange);
}

void BroadcastSettingPage::pickFanClass()
{
    pick(u"팬 등급을 선택하세요."_s, m_form.fanClass(), &BroadcastForm::chooseFanClass);
}

void BroadcastSettingPage::pick(const QString& title, const QList<Option>& rows, void (BroadcastForm::*choose)(int))
{
    m_services.sharedObj.openMyAlertForList(title, rows, this, [this, choose](bool chosen, const QVariant& num) {
        if (chosen)
            (m_form.*choose)(num.toInt());
    });
}

void BroadcastSettingPage::broadCastStart()
{
    // A watch request that is out may have spent hearts, and its answer opens that room, which ours must not block.
    if (m_services.vars.watch_request)
        return m_services.popups.alert(messages::entering, this);
    // A verification's check that is out ends this login if it is accepted, and the broadcast with it.
    if (m_services.functions.isLoginEnding())
        return m_services.popups.alert(messages::checking, this);
    if (m_starting || !checkChannelInfo())
        return;

    m_starting = true;
    require(Device::Permission::Camera, u"카메라 사용권한을 허가하여야 합니다."_s, [this] {
        require(Device::Permission::Microphone, u"마이크 사용권한을 허가하여야 합니다."_s, [this] { handOver(); });
    });
}

bool BroadcastSettingPage::checkChannelInfo()
{
    if (!checkCaster())
        return false;
    const QString message = complaint();
    if (!message.isEmpty())
        m_services.popups.alert(message, this);
    return message.isEmpty();
}

bool BroadcastSettingPage::checkCaster()
{
    const auto& user = m_services.holders.login_data;
    if (!m_services.holders.loggedIn()) {
        offerLogin();
        return false;
    }
    if (user->authBirthdayAdultYN != u"N")
        return true;

    const QString underAge = u"만 19세미만 회원은 방송이 제한됩니다."_s;
    if (user->authYN == u"N")
        m_services.popups.select(underAge, this, [this] { push(Route::AdultAuth); });
    else
        m_services.popups.alert(underAge, this);
    return false;
}

QString BroadcastSettingPage::complaint() const
{
    if (QString message = m_form.complaint(); !message.isEmpty())
        return message;
    if (m_services.capture.cameraCount() == 0)
        return u"사용할수 있는 카메라가 없습니다."_s;
    if (!m_saved)
        return u"방송 설정을 불러오지 못했습니다.\n잠시 후 이 화면을 다시 열어 주세요."_s;
    if (!DeviceSetting::fromPreset(m_services.holders.repository_videoconfig_data.value(m_form.camQuality())))
        return u"선택한 화질로는 방송할 수 없습니다.\n화질 설정을 확인해 주세요."_s;
    return {};
}

void BroadcastSettingPage::require(Device::Permission permission, const QString& refusal,
                                   const std::function<void()>& then)
{
    if (m_services.device.hasPermission(permission))
        return then();
    m_services.device.requestPermission(permission, this, [this, refusal, then](bool granted) {
        if (granted)
            return then();
        m_starting = false;
        m_services.popups.alert(refusal, this);
    });
}

void BroadcastSettingPage::handOver()
{
    // A failed move to another server leaves the client on none, and the broadcast is registered on the one it is on.
    const APIManager& holders = m_services.holders;
    if (holders.connect_app_url.isEmpty() && !holders.version_data.serverApp.isEmpty()) {
        const auto failed = [this] {
            m_starting = false;
            m_services.functions.alertBadConnection(this);
        };
        // Once there, the start goes on only if the client counts as being somewhere.
        const auto arrived = [this, failed] {
            if (m_services.holders.connect_app_url.isEmpty())
                return failed();
            handOver();
        };
        AppService& app = m_services.appService;
        if (app.connecting())
            return app.awaitConnection(this, arrived, failed);
        return app.moveTo(holders.version_data.serverApp, this, arrived, failed);
    }

    const ChannelInfo record = channelRecord();
    m_services.vars.screen_type = record.screenType;
    m_services.vars.select_resolution = m_form.camQuality();
    saveBroadSave(record);
    push(Route::BroadcastingView, QVariant::fromValue(record));
}

ChannelInfo BroadcastSettingPage::channelRecord() const
{
    const APIManager& holders = m_services.holders;
    const UserRecord& user = *holders.login_data;

    ChannelInfo record;
    // A new broadcast is registered with null for these, not with their defaults.
    record.base64YN = record.bannerUp = record.topRank = record.deviceType = record.encodeH264 = QString();
    record.listType = u"live"_s;
    record.saveType = m_saved->typeSave.isNull() ? u"rec"_s : m_saved->typeSave;
    record.isLive = u"Y"_s;
    record.greeting = user.nick + u" 님의 방송입니다."_s;
    record.needCoin = m_saved->onAirCoin.value_or(0);
    record.listUp = user.listUp.useYN;
    record.channelBuy = u"N"_s;
    record.casterIdx = user.idx;
    record.casterId = user.id;
    record.casterNickName = user.nick;
    record.clientDevice = u"android"_s;
    record.partnerCode = m_services.config.PARTNER_CODE;
    record.partnerSite = m_services.config.PARTNER_SITE;
    record.casterChatServer =
        m_saved->chatServerURL.isNull() ? holders.version_data.serverChat : m_saved->chatServerURL;
    m_form.setChannelInfo(record);
    return record;
}

void BroadcastSettingPage::saveBroadSave(const ChannelInfo& record)
{
    const Fields fields = m_services.api.returnCommonParams()
                              .add("param[action]", u"write"_s)
                              .add("param[set][title]", record.title)
                              .add("param[set][category]", record.category)
                              .add("param[set][typeCast]", record.channelType)
                              .add("param[set][typeSave]", record.saveType)
                              .add("param[set][onAirCoin]", record.needCoin)
                              .add("param[set][fanLevel]", record.fanChannelLevel)
                              .add("param[set][adultYN]", record.isAdult)
                              .add("param[set][watchLimit]", record.userMax);
    m_services.api.sendUnstored(Label::Repository, fields, this, [](const Answer&) {});
}

} // namespace pavilo
