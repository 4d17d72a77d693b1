#pragma once

namespace pavilo {

/// Names a page without including it. The application knows which class stands behind each.
enum class Route {
    LiveList,
    BjRankingList,
    FavorList,
    BroadcastSetting,
    Setting,
    MainNavi,
    Login,
    AdultAuth,
    Item,
    BroadcastingView, ///< Its page data is a ChannelInfo, for viewer and caster alike.
};

/// The way in which the pages move when one takes the place of another.
enum class Slide { None, Left, Right, Up, Down };

/// The tabs, from left to right.
enum class Tab { Live, Ranking, Favor, Cast, Settings };

} // namespace pavilo
