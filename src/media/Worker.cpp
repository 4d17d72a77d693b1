#include "media/Worker.h"

#include <QCoreApplication>
#include <QThread>

namespace pavilo::media {

Worker::Worker(const QString& name, Step step, std::function<void()> finish)
    : m_thread(QThread::create([this, step = std::move(step), finish = std::move(finish)] {
        // A sound device that was opened on this thread needs its events.
        while (rest(step()))
            QCoreApplication::processEvents();
        if (finish)
            finish();
    }))
{
    m_thread->setObjectName(name);
    m_thread->start();
}

Worker::~Worker()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wakeUp.notify_one();
    m_thread->wait();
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
    if (duration > Time::zero())
        m_wakeUp.wait_for(lock, duration, [this] { return m_woken || m_stopping; });
    m_woken = false;
    return !m_stopping;
}

} // namespace pavilo::media
