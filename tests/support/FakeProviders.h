/*
 * Replaces the platform's outside services with objects whose public fields are both the controls
 * and the record. A test sets the fields that decide the answers before the client asks, and
 * afterwards reads the counters and lists. Nothing clears these records, so a test that looks at
 * one phase has to do so itself.
 */
#pragma once

#include "platform/AppManager.h"
#include "platform/Attribution.h"
#include "platform/KeyStorage.h"
#include "platform/Push.h"

#include <QStringList>

namespace pavilo::test {

class FakeKeyStorage : public KeyStorage {
public:
    /// `Silent` is a locked keyring whose prompt nobody answers.
    enum class Mode { Working, Unavailable, Silent };

    // Read anew at each request, so a test can lock or unlock the storage between two of them.
    Mode mode = Mode::Working;
    // A successful write replaces it; a test can also set it beforehand, as if left from an
    // earlier run.
    QByteArray key;
    int reads = 0;

    void readKey(QObject* context, std::function<void(Status, const QByteArray&)> done) override;
    void writeKey(const QByteArray& newKey, QObject* context, std::function<void(bool)> done) override;
};

class FakePush : public Push {
public:
    bool initializes = true;
    Availability availability = Availability::Available;
    QString registrationToken = QStringLiteral("push-token");
    /// The names of the functions called, `token` excepted.
    QStringList calls;

    bool initialize() override;
    void checkAvailability(QObject* context, std::function<void(Availability)> done) override;
    void startMessaging() override;
    // Being const, it could not add to the list of calls.
    QString token() const override { return registrationToken; }
    void deleteInstanceId() override;
};

class FakeAttribution : public Attribution {
public:
    /// "startApplication", "startSession", "endSession" and "retention NAME".
    QStringList calls;

    void startApplication() override;
    void startSession() override;
    void endSession() override;
    void retention(const QString& name) override;
};

class FakeAppManager : public AppManager {
public:
    // Decides only whether the receiver registers; the two functions below it work from the lists
    // regardless.
    bool reachable = true;
    QStringList installed;
    QStringList removed;

    bool registerReceiver() override { return reachable; }
    bool remainApp(bool, const QString& target) override { return installed.contains(target); }
    // Records the request and leaves the installed list alone, so remainApp() goes on finding the
    // target until the test takes it out.
    void removeApp(bool, const QString& target) override { removed.append(target); }
};

} // namespace pavilo::test
