#pragma once

#include <chrono>
#include <functional>

class QObject;

namespace pavilo::rtmp {

/// Runs the action once after the delay, unless the context has been destroyed by then.
using Scheduler = std::function<void(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)>;

/// The scheduler that follows real time.
void systemScheduler(std::chrono::milliseconds delay, QObject* context, std::function<void()> action);

/// The time on the scheduler's clock, counted from any start that stays put.
using Now = std::function<std::chrono::milliseconds()>;

} // namespace pavilo::rtmp
