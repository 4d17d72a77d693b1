#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pavilo::rtmp {

/// Reads big-endian fields. Reading past the end yields zeroes and sets `failed()` for good, so one check after a run
/// of reads is enough.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    bool failed() const { return m_failed; }
    bool atEnd() const { return m_rest.isEmpty(); }
    qsizetype remaining() const { return m_rest.size(); }

    void fail()
    {
        m_failed = true;
        m_rest = {};
    }

    QByteArrayView take(qint64 count)
    {
        if (count > m_rest.size()) {
            fail();
            return {};
        }
        const QByteArrayView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    quint8 u8() { return quint8(number(1)); }
    quint16 u16() { return quint16(number(2)); }
    quint32 u24() { return quint32(number(3)); }
    quint32 u32() { return quint32(number(4)); }
    quint64 u64() { return number(8); }

    /// A 16-bit length and UTF-8.
    QString name() { return QString::fromUtf8(take(u16())); }

private:
    quint64 number(int size)
    {
        quint64 value = 0;
        for (const char byte : take(size))
            value = value << 8 | quint8(byte);
        return value;
    }

    QByteArrayView m_rest;
    bool m_failed = false;
};

/// Appends the low `Size` bytes of the value, big-endian.
template <int Size>
void appendNumber(QByteArray& out, quint64 value)
{
    char bytes[Size];
    for (int i = 0; i < Size; ++i)
        bytes[i] = char(value >> 8 * (Size - 1 - i));
    out.append(bytes, Size);
}

/// Appends a 16-bit length and UTF-8, cut to what that length can tell.
inline void appendName(QByteArray& out, const QString& name)
{
    QByteArray utf8 = name.toUtf8();
    utf8.truncate(0xFFFF);
    appendNumber<2>(out, utf8.size());
    out.append(utf8);
}

} // namespace pavilo::rtmp
