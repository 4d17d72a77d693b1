#pragma once

#include <QByteArray>

#include <functional>

class QObject;

namespace pavilo {

/// The system's secure storage, which keeps one key for the application.
///
/// Answers come later and only while the context lives. A storage that waits to be unlocked may never answer.
class KeyStorage {
public:
    enum class Status { Found, Missing, Unavailable };

    virtual ~KeyStorage() = default;

    virtual void readKey(QObject* context, std::function<void(Status status, const QByteArray& key)> done) = 0;
    virtual void writeKey(const QByteArray& key, QObject* context, std::function<void(bool stored)> done) = 0;
};

} // namespace pavilo
