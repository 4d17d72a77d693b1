#pragma once

#include "app/InstallAttribution.h"
#include "app/NetworkCheck.h"
#include "app/PushRegistration.h"
#include "model/Config.h"
#include "model/GlobalVars.h"
#include "platform/Platform.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/Application.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/LocalStore.h"
#include "shell/Navigator.h"
#include "shell/PopupManager.h"
#include "shell/SharedObj.h"

namespace pavilo {

/// One client: it builds every service once, and owns the tabs, their guard and the back key. It needs no window.
class PAVILO_ANDROID : public QObject, public Application {
    Q_OBJECT

public:
    /// Sends nothing: start-up is driven by the live tab's first page, which start() shows.
    PAVILO_ANDROID(Config config, const Platform& platform, media::CaptureDevices& capture, const QString& profileDir);
    ~PAVILO_ANDROID() override;

    void start();
    void onBackKey();

    Services& services() { return m_services; }
    Navigator& navigator() { return m_navigator; }

    void startApp() override;
    void updateCheckComplete() override;
    void analyticsActivity(const QString& name) override { m_attribution.analyticsActivity(name); }
    void initFCM() override { m_push.initFCM(); }
    void unRegistFCM() override { m_push.unRegistFCM(); }
    void goLogin() override;
    void networkHandler() override;
    Network currentNetwork() const override { return m_network.currentNetwork(); }

signals:
    /// There is something better to show than the splash screen.
    void environmentKnown();

private:
    bool onIndexChange(Tab tab);
    void invokeEventHandler(const QString& url);

    const Config m_config;
    Platform m_platform;
    Services m_services; // Only references, so the members below can be given it while they are being built.
    GlobalVars m_vars;
    LocalStore m_store;
    PopupLayer m_popupLayer;
    PopupManager m_popups;
    SharedObj m_sharedObj;
    APIManager m_holders;
    APIService m_api;
    AppService m_appService;
    GlobalFunctions m_functions;
    NetworkCheck m_network;
    PushRegistration m_push;
    InstallAttribution m_attribution;
    Navigator m_navigator;
};

} // namespace pavilo
