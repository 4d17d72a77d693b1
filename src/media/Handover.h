#pragma once

#include "media/BoundedQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <functional>

namespace pavilo::media {

/// Carries items from a worker to the thread that made the handover. Unlike a queued signal, it cannot pile up
/// behind a busy receiver: beyond the bound, the oldest items are lost.
template <typename T>
class Handover : private QObject {
public:
    Handover(size_t bound, std::function<void(const T&)> deliver)
        : m_queue(bound)
        , m_deliver(std::move(deliver))
    {
    }

    void post(T item)
    {
        m_queue.push(std::move(item));
        const std::scoped_lock lock(m_mutex);
        if (!std::exchange(m_announced, true))
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    void clear() { m_queue.clear(); }

private:
    void customEvent(QEvent*) override
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_announced = false;
        }
        // The receiver may destroy our owner.
        const QPointer<QObject> alive(static_cast<QObject*>(this));
        const auto deliver = m_deliver;
        while (alive) {
            const std::optional<T> item = m_queue.take();
            if (!item)
                return;
            deliver(*item);
        }
    }

    BoundedQueue<T> m_queue;
    std::function<void(const T&)> m_deliver;
    std::mutex m_mutex;
    bool m_announced = false;
};

} // namespace pavilo::media
