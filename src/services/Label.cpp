#include "services/Label.h"

#include <array>

namespace pavilo {

namespace {

struct Row {
    Label label;
    QStringView path;
    /// Writes, spends, reports or starts something, so that the server must not receive it twice.
    bool changes;
};

// clang-format off
constexpr std::array Rows{
    Row{Label::Env, u"/env/", false},
    Row{Label::Denied, u"/env/denied/", false},
    Row{Label::Banner, u"/env/banner/", false},
    Row{Label::Link, u"/env/link/", false},
    Row{Label::Login, u"/auth/login/", false},
    Row{Label::Logout, u"/auth/logout/", true},
    Row{Label::OwnAuthPhone, u"/auth/ownAuthPhone/", true}, // sends a text message, or uses up its code
    Row{Label::OwnAuthAdultPhone, u"/auth/ownAuthAdultPhone/", true},
    Row{Label::Info, u"/user/info/", false},
    Row{Label::Join, u"/user/join/", true},
    Row{Label::Bookmark, u"/user/bookmark/", true},
    Row{Label::Manager, u"/user/manager/", true},
    Row{Label::Block, u"/user/block/", true},
    Row{Label::Repository, u"/user/repository", true},
    Row{Label::FanRanking, u"/user/getFanRanking", false},
    Row{Label::GiftList, u"/user/getGiftList", false},
    Row{Label::Police, u"/board/police/", true},
    Row{Label::SetTrace, u"/log/setTrace", true},
    Row{Label::MediaLive, u"/media/live/", true}, // starts and ends broadcasts, besides listing them
    Row{Label::DealLive, u"/deal/live/", true},
    Row{Label::MediaVod, u"/media/vod/", false},
    Row{Label::DealVod, u"/deal/vod/", true},
    Row{Label::Gift, u"/deal/gift/", true},
    Row{Label::CheckValidDeal, u"/deal/checkValidDeal", false},
    Row{Label::CheckValidManager, u"/media/checkValidManager", false},
    Row{Label::EventRanking, u"/event/ranking", false},
    Row{Label::GetRealTimeRanking, u"/event/getRealTimeRanking", false},
    Row{Label::SetAppToken, u"/user/setAppToken/", true},
    Row{Label::GetAdbrixPartnerInfo, u"/ad/getAdbrixPartnerInfo/", false},
    Row{Label::MediaLiveVorlinga, u"/media/live_vorlinga", false},
    Row{Label::MediaInfo, u"/media/info", false},
    Row{Label::MediaGetTopRanking, u"/media/getTopRanking", false},
    Row{Label::MediaGetBjRanking, u"/media/getBjRanking", false},
};
// clang-format on

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (static_cast<std::size_t>(Rows[i].label) != i)
            return false;
    }
    return Rows.back().label == Label::MediaGetBjRanking;
}
static_assert(inOrder(), "one row for each label, in the order of the enumeration");

const Row& rowOf(Label label)
{
    return Rows[static_cast<std::size_t>(label)];
}

} // namespace

QString pathOf(Label label)
{
    return rowOf(label).path.toString();
}

bool changesSomething(Label label)
{
    return rowOf(label).changes;
}

} // namespace pavilo
