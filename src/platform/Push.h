#pragma once

#include <QString>

#include <functional>

class QObject;

namespace pavilo {

/// The push-notification service.
class Push {
public:
    enum class Availability { Available, Missing, UpdateRequired, Updating, Disabled, Invalid };

    virtual ~Push() = default;

    virtual bool initialize() = 0;
    /// Asks for the state of the device's push services. Answers later, and only while the context lives.
    virtual void checkAvailability(QObject* context, std::function<void(Availability)> done) = 0;
    virtual void startMessaging() = 0;
    /// The present registration token; empty while there is none.
    virtual QString token() const = 0;
    virtual void deleteInstanceId() = 0;
};

} // namespace pavilo
