#include "desktop/KeychainStorage.h"

#include <qt6keychain/keychain.h>

namespace pavilo {

KeychainStorage::KeychainStorage(QString service, QString entry)
    : m_service(std::move(service))
    , m_entry(std::move(entry))
{
}

// Jobs have no parent and delete themselves: the keyring's library calls back into one whenever the user answers
// its prompt, which may be after we have gone.

void KeychainStorage::readKey(QObject* context, std::function<void(Status, const QByteArray&)> done)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(m_entry);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError)
            done(Status::Found, QByteArray::fromBase64(job->textData().toLatin1()));
        else
            done(job->error() == QKeychain::EntryNotFound ? Status::Missing : Status::Unavailable, {});
    });
    job->start();
}

void KeychainStorage::writeKey(const QByteArray& key, QObject* context, std::function<void(bool)> done)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(m_entry);
    job->setTextData(QString::fromLatin1(key.toBase64()));
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}

} // namespace pavilo
