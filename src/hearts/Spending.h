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

} // namespace pavilo
