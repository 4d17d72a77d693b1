/*
 * Gives the three provider interfaces fixed answers that amount to having nothing to offer: push
 * services are reported missing, the token stays empty and no receiver registers.
 */
#pragma once

#include "platform/AppManager.h"
#include "platform/Attribution.h"
#include "platform/Push.h"

// A desktop has no provider for these three.
namespace pavilo {

class NoPush : public Push {
public:
    bool initialize() override { return true; }
    void checkAvailability(QObject* context, std::function<void(Availability)> done) override
    {
        // Queued, because the interface promises a later answer; the call is dropped if the
        // context is destroyed first.
        QMetaObject::invokeMethod(context, std::bind_front(std::move(done), Availability::Missing),
                                  Qt::QueuedConnection);
    }
    void startMessaging() override { }
    QString token() const override { return {}; }
    void deleteInstanceId() override { }
};

class NoAttribution : public Attribution {
public:
    void startApplication() override { }
    void startSession() override { }
    void endSession() override { }
    void retention(const QString&) override { }
};

class NoAppManager : public AppManager {
public:
    // False makes removePrevApp() return before it asks about a single package.
    bool registerReceiver() override { return false; }
    bool remainApp(bool, const QString&) override { return false; }
    void removeApp(bool, const QString&) override { }
};

} // namespace pavilo
