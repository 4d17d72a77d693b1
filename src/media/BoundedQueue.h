/*
 * Hands items from one thread to another in order, with each operation under one mutex. Neither
 * side waits for the other: take() returns nothing when the queue is empty.
 */
#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace pavilo::media {

/// A queue between two threads that drops its oldest item instead of growing.
template <typename T>
class BoundedQueue {
public:
    // The bound must be at least 1, since push() would otherwise pop from an empty deque.
    explicit BoundedQueue(size_t bound)
        : m_bound(bound)
    {
    }

    void push(T item)
    {
        const std::scoped_lock lock(m_mutex);
        if (m_items.size() == m_bound)
            m_items.pop_front();
        m_items.push_back(std::move(item));
    }

    std::optional<T> take()
    {
        const std::scoped_lock lock(m_mutex);
        if (m_items.empty())
            return std::nullopt;
        T item = std::move(m_items.front());
        m_items.pop_front();
        return item;
    }

    void clear()
    {
        const std::scoped_lock lock(m_mutex);
        m_items.clear();
    }

private:
    const size_t m_bound;
    std::mutex m_mutex;
    std::deque<T> m_items;
};

} // namespace pavilo::media
