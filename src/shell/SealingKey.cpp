/*
 * Queues requests for the key and serves the front one: read(), create() if need be, then
 * finish(), which starts the next.
 */
#include "shell/SealingKey.h"

#include "platform/KeyStorage.h"
#include "shell/Sealing.h"

namespace pavilo {

SealingKey::SealingKey(KeyStorage& storage)
    : m_storage(storage)
{
}

void SealingKey::fetch(IfMissing ifMissing, QObject* context,
                       std::function<void(const std::optional<QByteArray>&)> done)
{
    m_requests.push_back({ifMissing, context, std::move(done)});
    if (m_requests.size() == 1)
        read();
}

void SealingKey::read()
{
    m_storage.readKey(this, [this](KeyStorage::Status status, const QByteArray& key) {
        // An unreachable storage may still hold a key, so only a missing or wrongly sized one
        // leads to create().
        if (isSealingKey(key))
            finish(key);
        else if (status == KeyStorage::Status::Unavailable)
            finish(std::nullopt);
        else if (m_requests.front().ifMissing == IfMissing::Create)
            create();
        else
            finish(QByteArray());
    });
}

void SealingKey::create()
{
    const QByteArray key = newSealingKey();
    // The key is handed out only once stored.
    m_storage.writeKey(key, this, [this, key](bool stored) { finish(stored ? std::optional(key) : std::nullopt); });
}

void SealingKey::finish(const std::optional<QByteArray>& key)
{
    const Request request = std::move(m_requests.front());
    m_requests.pop_front();
    // Comes before the callback: a fetch() made there on an empty queue starts its own read, which
    // this would repeat.
    if (isPending())
        read();
    if (request.context)
        request.done(key);
}

} // namespace pavilo
