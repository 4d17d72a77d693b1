#pragma once

#include <QByteArray>
#include <QString>

// Authenticated encryption of a short text, with which LocalStore seals the saved password. Each function gives an
// empty result when it fails.
namespace pavilo {

QByteArray newSealingKey();
bool isSealingKey(const QByteArray& key);

/// Base64 of a random nonce followed by the secret box.
QString seal(const QString& plain, const QByteArray& key);
QString unseal(const QString& sealed, const QByteArray& key);

} // namespace pavilo
