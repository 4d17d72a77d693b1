/*
 * Runs a step over and over on a thread of its own, resting after each for as long as the step
 * asked and then handling Qt events. The destructor sets the stop flag, cuts the rest short and
 * joins.
 */
#include "media/Worker.h"

#include <QEventLoop>

#include <pthread.h>

namespace pavilo::media {

// The thread may start before the constructor returns; `m_thread` is declared last so that the
// mutex, condition and flags it uses already exist. Only the pointer `name` is captured, so its
// text must outlive the start of the thread.
Worker::Worker(const char* name, Step step, std::function<void()> finish)
    : m_thread([this, name, step = std::move(step), finish = std::move(finish)] {
        pthread_setname_np(pthread_self(), name);
        // A sound device that is opened on this thread needs its events.
        QEventLoop events;
        while (rest(step()))
            events.processEvents();
        if (finish)
            finish();
    })
{
}

Worker::~Worker()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wakeUp.notify_one();
    m_thread.join();
}

void Worker::wake()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_woken = true;
    }
    m_wakeUp.notify_one();
}

bool Worker::rest(Time duration)
{
    std::unique_lock lock(m_mutex);
    // A wake() during the step has already set the flag, so this wait ends at once. Several such
    // calls merge into one.
    if (duration > Time::zero())
        m_wakeUp.wait_for(lock, duration, [this] { return m_woken || m_stopping; });
    m_woken = false;
    return !m_stopping;
}

} // namespace pavilo::media
