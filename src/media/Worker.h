#pragma once

#include "media/Time.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace pavilo::media {

/// A thread that repeats one step until the worker is destroyed.
class Worker {
public:
    /// Does a short piece of work and returns how long to rest.
    using Step = std::function<Time()>;
    static constexpr Time untilWoken = std::chrono::hours(1);

    /// \a finish runs on the thread after the last step.
    Worker(const char* name, Step step, std::function<void()> finish = {});
    /// Waits for the step under way.
    ~Worker();

    /// Cuts the rest short.
    void wake();

private:
    bool rest(Time duration);

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_woken = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace pavilo::media
