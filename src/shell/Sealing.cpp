/*
 * Seals a text with a libsodium secret box under a fresh random nonce and opens it again. The
 * nonce travels in front of the box, so unseal() needs only the text and the key.
 */
#include "shell/Sealing.h"

#include <sodium.h>

namespace pavilo {

namespace {

constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
// That is 24 bytes of nonce and 16 of tag: an 8-byte text makes a 48-byte box and 64 Base64
// characters.
constexpr qsizetype overhead = nonceSize + crypto_secretbox_MACBYTES;

const unsigned char* bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

unsigned char* writableBytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

} // namespace

QByteArray newSealingKey()
{
    // Can be called repeatedly; only a negative result means failure.
    if (sodium_init() < 0)
        return {};
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(writableBytes(key));
    return key;
}

// Checks the length alone.
bool isSealingKey(const QByteArray& key)
{
    return key.size() == crypto_secretbox_KEYBYTES;
}

QString seal(const QString& plain, const QByteArray& key)
{
    if (!isSealingKey(key) || sodium_init() < 0)
        return {};
    const QByteArray message = plain.toUtf8();
    QByteArray box(overhead + message.size(), Qt::Uninitialized);
    unsigned char* nonce = writableBytes(box);
    randombytes_buf(nonce, nonceSize);
    if (crypto_secretbox_easy(nonce + nonceSize, bytes(message), message.size(), nonce, bytes(key)) != 0)
        return {};
    return QString::fromLatin1(box.toBase64());
}

QString unseal(const QString& sealed, const QByteArray& key)
{
    const QByteArray box = QByteArray::fromBase64(sealed.toLatin1());
    // Keeps the message size below from going negative.
    if (box.size() < overhead || !isSealingKey(key) || sodium_init() < 0)
        return {};
    QByteArray message(box.size() - overhead, Qt::Uninitialized);
    const unsigned char* nonce = bytes(box);
    // Fails when the tag does not match, as with another key or an altered text.
    if (crypto_secretbox_open_easy(writableBytes(message), nonce + nonceSize, box.size() - nonceSize, nonce, bytes(key))
        != 0)
        return {};
    return QString::fromUtf8(message);
}

} // namespace pavilo
