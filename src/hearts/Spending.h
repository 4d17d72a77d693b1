#pragma once

#include "model/WatchData.h"

#include <functional>

namespace pavilo {

struct Answer;
struct Services;

using Deal = WatchData::Deal;

/// Who is given hearts.
struct Receiver {
    enum class Kind {
        Spon, ///< A broadcast, by its media code.
        Gift, ///< A broadcaster, by user index.
    };

    Kind kind = Kind::Spon;
    QString idx;
};

/// Sends the one request that spends the hearts, and updates the holders from its answer. Money has moved whether or
/// not the asker is still there, so the handlers run in any case and must guard what they touch.
void spendHearts(Services& services, const Receiver& receiver, qint64 amount,
                 std::function<void(const Answer& answer)> onAnswer, std::function<void()> onFault);

/// Tells the user of hearts that were accepted after the popup or the series that sent them had gone. The word waits
/// for the box on show, such as the room's close reason or why the series ended, rather than hide it.
void acceptedLate(Services& services, Receiver::Kind kind, const Answer& answer);

} // namespace pavilo
