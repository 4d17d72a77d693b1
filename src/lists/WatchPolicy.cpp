#include "lists/WatchPolicy.h"

#include <array>

namespace pavilo {

const WatchPolicy& WatchPolicy::of(WatchSource source)
{
    using enum Unverified;
    constexpr bool yes = true;
    constexpr bool no = false;
    constexpr QStringView full = u"풀방 입니다.\n입장하실 수 없습니다.";
    constexpr QStringView oneToOne = u"방송 시청 중에는 1:1방에 입장하실 수 없습니다.";

    // clang-format off
    static constexpr std::array<WatchPolicy, 5> policies{{
        //                      web     adult                full      holds   server  busy    store   reload  takes  takes
        //               guard  player  notice  unverified   direct    entry   switch  paying  mostly  on OK   chat   codec
        /* LiveTab   */ {yes,   yes,    yes,    OfferAsCert, full,     yes,    yes,    no,     no,     yes,    yes,   yes},
        /* FavorTab  */ {yes,   no,     no,     Offer,       full,     yes,    no,     yes,    yes,    no,     no,    no},
        /* Ranking   */ {yes,   no,     no,     Offer,       {},       yes,    no,     yes,    yes,    no,     no,    no},
        /* RoomLive  */ {no,    yes,    no,     Alert,       full,     no,     yes,    no,     no,     no,     yes,   no},
        /* RoomFavor */ {no,    no,     no,     Alert,       oneToOne, no,     no,     yes,    yes,    no,     no,    no},
    }};
    // clang-format on
    return policies[static_cast<size_t>(source)];
}

} // namespace pavilo
