#include "services/Label.h"

using namespace Qt::StringLiterals;

namespace pavilo {

QString pathOf(Label label)
{
    // clang-format off
    switch (label) {
    case Label::Env: return u"/env/"_s;
    case Label::Denied: return u"/env/denied/"_s;
    case Label::Banner: return u"/env/banner/"_s;
    case Label::Link: return u"/env/link/"_s;
    case Label::Login: return u"/auth/login/"_s;
    case Label::Logout: return u"/auth/logout/"_s;
    case Label::OwnAuthPhone: return u"/auth/ownAuthPhone/"_s;
    case Label::OwnAuthAdultPhone: return u"/auth/ownAuthAdultPhone/"_s;
    case Label::Info: return u"/user/info/"_s;
    case Label::Join: return u"/user/join/"_s;
    case Label::Bookmark: return u"/user/bookmark/"_s;
    case Label::Manager: return u"/user/manager/"_s;
    case Label::Block: return u"/user/block/"_s;
    case Label::Repository: return u"/user/repository"_s;
    case Label::FanRanking: return u"/user/getFanRanking"_s;
    case Label::GiftList: return u"/user/getGiftList"_s;
    case Label::Police: return u"/board/police/"_s;
    case Label::SetTrace: return u"/log/setTrace"_s;
    case Label::MediaLive: return u"/media/live/"_s;
    case Label::DealLive: return u"/deal/live/"_s;
    case Label::MediaVod: return u"/media/vod/"_s;
    case Label::DealVod: return u"/deal/vod/"_s;
    case Label::Gift: return u"/deal/gift/"_s;
    case Label::CheckValidDeal: return u"/deal/checkValidDeal"_s;
    case Label::CheckValidManager: return u"/media/checkValidManager"_s;
    case Label::EventRanking: return u"/event/ranking"_s;
    case Label::GetRealTimeRanking: return u"/event/getRealTimeRanking"_s;
    case Label::SetAppToken: return u"/user/setAppToken/"_s;
    case Label::GetAdbrixPartnerInfo: return u"/ad/getAdbrixPartnerInfo/"_s;
    case Label::MediaLiveVorlinga: return u"/media/live_vorlinga"_s;
    case Label::MediaInfo: return u"/media/info"_s;
    case Label::MediaGetTopRanking: return u"/media/getTopRanking"_s;
    case Label::MediaGetBjRanking: return u"/media/getBjRanking"_s;
    }
    // clang-format on
    Q_UNREACHABLE();
}

} // namespace pavilo
