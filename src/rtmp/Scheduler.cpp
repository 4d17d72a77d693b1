/*
 * Leaves the action to a single-shot Qt timer, so even a zero delay runs it from the event loop,
 * not inside the call.
 */
#include "rtmp/Scheduler.h"

#include <QTimer>

namespace pavilo::rtmp {

void systemScheduler(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)
{
    QTimer::singleShot(delay, context, std::move(action));
}

} // namespace pavilo::rtmp
