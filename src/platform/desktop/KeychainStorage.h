/*
 * Keeps a key as Base64 text under one service and entry name, through asynchronous keyring jobs
 * that answer only while the caller's context lives.
 */
#pragma once

#include "platform/KeyStorage.h"

#include <QString>

namespace pavilo {

/// One entry of the system keyring.
class KeychainStorage : public KeyStorage {
public:
    KeychainStorage(QString service, QString entry);

    void readKey(QObject* context, std::function<void(Status, const QByteArray&)> done) override;
    void writeKey(const QByteArray& key, QObject* context, std::function<void(bool)> done) override;

private:
    QString m_service;
    QString m_entry;
};

} // namespace pavilo
