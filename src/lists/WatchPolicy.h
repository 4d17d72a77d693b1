#pragma once

#include <QStringView>

namespace pavilo {

/// The five lists from which a broadcast is entered.
enum class WatchSource { LiveTab, FavorTab, Ranking, RoomLive, RoomFavor };

/// How one list's way into a broadcast differs from the others'.
struct WatchPolicy {
    static const WatchPolicy& of(WatchSource source);

    /// What an unverified user gets for an adult broadcast.
    enum class Unverified { OfferAsCert, Offer, Alert };

    bool guarded;         ///< Needs a login, no open room and an allowed network.
    bool offersWebPlayer; ///< iOS is sent to the web player for an H.264 broadcast.
    bool adultNotice;     ///< A verified adult sees the notice, once per run.
    Unverified unverified;
    QStringView fullDirect; ///< Refuses a full one-to-one room. Without it, that is a full room like any other.
    bool holdsAfterPrompt;  ///< A second tap is still refused after a password or an offer of hearts was confirmed.
    bool switchesServer;    ///< Moves to the channel's application server first.
    bool busyWhilePaying;
    bool storeForMostRefusals; ///< Even a wrong password offers the heart store.
    bool reloadsAfterRefusal;
    bool takesChatServer; ///< From the answer, along with its `pcodeCodec`; otherwise the screen and device types.
    bool takesCodec;
};

} // namespace pavilo
