#include "app/Routes.h"

#include "hearts/HeartPopUpMobile.h"
#include "lists/BjRankingListPage.h"
#include "lists/FavorListPage.h"
#include "lists/LiveListPage.h"
#include "room/BroadcastSettingPage.h"
#include "room/BroadcastingViewPage.h"
#include "shell/PageStack.h"
#include "shell/Popup.h"

namespace pavilo {

std::unique_ptr<Page> createPage(Services& services, PageStack& stack)
{
    switch (stack.top().route) {
    case Route::LiveList:
        return std::make_unique<LiveListPage>(services, stack);
    case Route::BjRankingList:
        return std::make_unique<BjRankingListPage>(services, stack);
    case Route::FavorList:
        return std::make_unique<FavorListPage>(services, stack);
    case Route::MainNavi:
        break;
    case Route::Setting:
        break;
    case Route::Login:
        break;
    case Route::AdultAuth:
        break;
    case Route::Item:
        break;
    case Route::BroadcastSetting:
        return std::make_unique<BroadcastSettingPage>(services, stack);
    case Route::BroadcastingView:
        return std::make_unique<BroadcastingViewPage>(services, stack);
    }
    return std::make_unique<Page>(stack, QStringLiteral("Lists/BlankView.qml"));
}

std::unique_ptr<Popup> createGiftPopup(Services& services, const QString& casterIdx)
{
    return std::make_unique<HeartPopUpMobile>(services, Receiver{Receiver::Kind::Gift, casterIdx});
}

} // namespace pavilo
