/*
 * Builds the services, wires them together and decides what the shell does with tabs, the back key
 * and incoming links. start() hands the navigator two callbacks: one makes a page for a stack, the
 * other may refuse a tab. The services reach back through the Application interface, for instance
 * to run startApp() or to open the login page.
 */
#include "app/PAVILO_ANDROID.h"

#include "app/Routes.h"
#include "platform/Device.h"
#include "platform/PreviousEditions.h"
#include "services/Messages.h"

using namespace Qt::StringLiterals;

namespace pavilo {

// Members are built in the order of their declaration in the class. m_services comes early and
// merely binds references to members that do not exist yet, so no constructor may use a service
// declared after its own member.
PAVILO_ANDROID::PAVILO_ANDROID(Config config, const Platform& platform, media::CaptureDevices& capture,
                               const QString& profileDir)
    : m_config(std::move(config))
    , m_platform(platform)
    , m_services{.config = m_config,
                 .vars = m_vars,
                 .clock = platform.clock,
                 .device = platform.device,
                 .capture = capture,
                 .store = m_store,
                 .popupLayer = m_popupLayer,
                 .popups = m_popups,
                 .sharedObj = m_sharedObj,
                 .holders = m_holders,
                 .api = m_api,
                 .appService = m_appService,
                 .functions = m_functions,
                 .app = *this}
    , m_store(profileDir, platform.keyStorage, platform.clock)
    , m_popups(m_popupLayer)
    , m_sharedObj(m_popupLayer, [this](const QString& casterIdx) { return createGiftPopup(m_services, casterIdx); })
    , m_holders(m_vars, platform.device, m_popups)
    , m_api(m_config, m_vars, m_holders, platform.clock)
    , m_appService(m_config, m_holders, platform.clock, platform.device)
    , m_functions(m_services)
    , m_network(m_services)
    , m_push(m_services, platform.push)
    , m_attribution(m_services, platform.attribution)
{
    // Either service can meet a fatal status, and both lead to the same handler.
    connect(&m_api, &APIService::fatalStatus, &m_functions, &GlobalFunctions::serviceCheckFault);
    connect(&m_appService, &AppService::fatalStatus, &m_functions, &GlobalFunctions::serviceCheckFault);
}

// Pages and popups use the services until their last moment.
PAVILO_ANDROID::~PAVILO_ANDROID()
{
    m_navigator.stop();
    // m_popupLayer is declared before m_api and m_functions and so would be destroyed after them.
    // Clearing it here ends the popups while those services still exist.
    m_popupLayer.clear();
}

void PAVILO_ANDROID::start()
{
    connect(&m_platform.device, &Device::invoked, this, &PAVILO_ANDROID::invokeEventHandler);
    m_navigator.start([this](PageStack& stack) { return createPage(m_services, stack); },
                      [this](Tab tab) { return onIndexChange(tab); });
}

void PAVILO_ANDROID::onBackKey()
{
    // The key is swallowed while the navigator is unsettled; after that the current page has the
    // first say.
    if (!m_navigator.isSettled() || m_navigator.page()->handleBackKey())
        return;
    // Leaving takes two steps from another tab: the first press returns to the live tab, the next
    // one asks whether to quit.
    if (m_navigator.selectedTab() == Tab::Live)
        m_popups.select(u"프로그램을 종료하시겠습니까?"_s, this, [this] { m_functions.appClose(); });
    else
        m_navigator.selectTab(Tab::Live);
}

void PAVILO_ANDROID::startApp()
{
    Device& device = m_platform.device;
    // Set before the attribution starts, because its partner request sends DEVICE_TYPE.
    m_vars.DEVICE_TYPE = device.isIOS() ? u"iPhone"_s : u"android"_s;
    removePrevApp(device, m_platform.appManager, m_config.PREV_APP_NAME);
    device.setKeepAwake(true);
    m_network.start();
    m_attribution.start();
}

void PAVILO_ANDROID::updateCheckComplete()
{
    // May register the phone at once, and that request carries the DEVICE_TYPE set in startApp().
    m_push.initFireBase();
    emit environmentKnown();
}

void PAVILO_ANDROID::goLogin()
{
    m_navigator.selectedStack().push(Route::Login);
}

void PAVILO_ANDROID::networkHandler()
{
    m_navigator.selectTab(Tab::Settings);
}

bool PAVILO_ANDROID::onIndexChange(Tab tab)
{
    m_vars.select_view = static_cast<int>(tab);
    // Ranking and Favor are the tabs that need a login. Returning false turns the change down, and
    // the popup offers the login page instead.
    if (login_on || (tab != Tab::Ranking && tab != Tab::Favor))
        return true;
    m_popups.select(messages::loginRequired, this, [this] { goLogin(); });
    return false;
}

// The service's web pages come back this way, with the session that they have worked in.
void PAVILO_ANDROID::invokeEventHandler(const QString& url)
{
    // The session key is kept in common_data, so a link that arrives before that is present is
    // ignored.
    if (!m_holders.common_data)
        return;
    // A link ending in "?sessKey=abc&y=1" yields the pair "sessKey=abc". Its "abc" replaces the
    // current key before the user's data is requested again.
    for (const QString& pair : url.mid(url.indexOf(u'?') + 1).split(u'&')) {
        if (pair.startsWith(u"sessKey=")) {
            m_holders.common_data.sessKey = pair.section(u'=', 1, 1);
            m_functions.requestUserInfoAPI();
        }
    }
}

} // namespace pavilo
