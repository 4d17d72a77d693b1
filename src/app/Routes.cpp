/*
 * The one place where a route is matched to its page class, which spares the shell from knowing
 * the concrete pages. The navigator's callback calls createPage() with a stack, and the shared
 * gift popup is built here too.
 */
#include "app/Routes.h"

#include "account/AdultAuthPage.h"
#include "account/ItemPage.h"
#include "account/LoginPage.h"
#include "account/SettingPage.h"
#include "hearts/HeartPopUpMobile.h"
#include "lists/BjRankingListPage.h"
#include "lists/FavorListPage.h"
#include "lists/LiveListPage.h"
#include "lists/MainNaviPage.h"
#include "room/BroadcastSettingPage.h"
#include "room/BroadcastingViewPage.h"
#include "shell/PageStack.h"
#include "shell/Popup.h"

namespace pavilo {

std::unique_ptr<Page> createPage(Services& services, PageStack& stack)
{
    // The stack needs its new entry on top before this call, since the route is read from there.
    // The switch has no default, so compilers can warn about a Route without a case.
    switch (stack.top().route) {
    case Route::LiveList:
        return std::make_unique<LiveListPage>(services, stack);
    case Route::BjRankingList:
        return std::make_unique<BjRankingListPage>(services, stack);
    case Route::FavorList:
        return std::make_unique<FavorListPage>(services, stack);
    case Route::MainNavi:
        return std::make_unique<MainNaviPage>(services, stack);
    case Route::Setting:
        return std::make_unique<SettingPage>(services, stack);
    case Route::Login:
        return std::make_unique<LoginPage>(services, stack);
    case Route::AdultAuth:
        return std::make_unique<AdultAuthPage>(services, stack);
    case Route::Item:
        return std::make_unique<ItemPage>(services, stack);
    case Route::BroadcastSetting:
        return std::make_unique<BroadcastSettingPage>(services, stack);
    case Route::BroadcastingView:
        return std::make_unique<BroadcastingViewPage>(services, stack);
    }
    // Getting here is undefined behaviour, not an error return: a new Route needs its case above.
    Q_UNREACHABLE();
}

std::unique_ptr<Popup> createGiftPopup(Services& services, const QString& casterIdx)
{
    // The popup is told that the hearts go to casterIdx as a gift.
    return std::make_unique<HeartPopUpMobile>(services, Receiver{Receiver::Kind::Gift, casterIdx});
}

} // namespace pavilo
