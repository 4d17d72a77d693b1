#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <optional>

namespace pavilo {

class KeyStorage;

/// Gets the password's key from the key storage. Requests are served one at a time and in order, so that a read
/// follows the write before it and two writes cannot each make a key.
class SealingKey : public QObject {
public:
    enum class IfMissing { Fail, Create };

    explicit SealingKey(KeyStorage& storage);

    /// Answers later with the key; with an empty one if there is none to be had; with none if the storage cannot be
    /// reached this time; and never if it is silent.
    void fetch(IfMissing ifMissing, QObject* context, std::function<void(const std::optional<QByteArray>& key)> done);
    bool isPending() const { return !m_requests.empty(); }

private:
    struct Request {
        IfMissing ifMissing;
        QPointer<QObject> context;
        std::function<void(const std::optional<QByteArray>&)> done;
    };

    void read();
    void create();
    void finish(const std::optional<QByteArray>& key);

    KeyStorage& m_storage;
    std::deque<Request> m_requests;
};

} // namespace pavilo
