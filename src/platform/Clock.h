#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

class QObject;

namespace pavilo {

/// The time of day and every delay of the client.
class Clock {
public:
    using Id = quint64;

    /// A deadline limits the wait for something outside the process, such as an answer from the network. A virtual
    /// clock can then skip ahead without timing out what is really in flight.
    enum class Purpose { Delay, Deadline };

    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;

    /// Calls the function once after the delay, never before returning, and not at all if the context has gone.
    Id schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> function,
                Purpose purpose = Purpose::Delay)
    {
        add(++m_lastId, delay, context, std::move(function), purpose);
        return m_lastId;
    }

    /// Does nothing if the call has already been made.
    virtual void cancel(Id id) = 0;

protected:
    virtual void add(Id id, std::chrono::milliseconds delay, QObject* context, std::function<void()> function,
                     Purpose purpose) = 0;

private:
    Id m_lastId = 0;
};

} // namespace pavilo
