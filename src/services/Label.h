#pragma once

#include <QString>

namespace pavilo {

/// The requests of the HTTP API.
enum class Label {
    Env,
    Denied,
    Banner,
    Link,
    Login,
    Logout,
    OwnAuthPhone,
    OwnAuthAdultPhone,
    Info,
    Join,
    Bookmark,
    Manager,
    Block,
    Repository,
    FanRanking,
    GiftList,
    Police,
    SetTrace,
    MediaLive,
    DealLive,
    MediaVod,
    DealVod,
    Gift,
    CheckValidDeal,
    CheckValidManager,
    EventRanking,
    GetRealTimeRanking,
    SetAppToken,
    GetAdbrixPartnerInfo,
    MediaLiveVorlinga,
    MediaInfo,
    MediaGetTopRanking,
    MediaGetBjRanking,
};

/// What follows the server's base address, exactly as the server wants it: some end in "/" and some do not.
QString pathOf(Label label);

/// Whether the request writes, spends, reports or starts something. Such a request reaches the server at most once,
/// and an answer lost on the way is a fault.
bool changesSomething(Label label);

} // namespace pavilo
