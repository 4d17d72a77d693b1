#pragma once

#include "rtmp/Bytes.h"

#include <QVariant>

#include <optional>
#include <vector>

/// AMF0 as QVariant: a number is a double, null is `QVariant::fromValue(nullptr)`, undefined is an invalid variant,
/// objects (typed or not) and ECMA arrays are QVariantMap, strict arrays are QVariantList, dates are QDateTime.
namespace pavilo::rtmp::amf0 {

enum class Marker : quint8 {
    Number = 0,
    Boolean = 1,
    String = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    EcmaArray = 8,
    ObjectEnd = 9,
    StrictArray = 10,
    Date = 11,
    LongString = 12,
    TypedObject = 16,
};

void append(QByteArray& out, const QVariant& value);
QByteArray encode(const QVariantList& values);

/// All the values in the bytes, or nothing if they are malformed or beyond the limits.
std::optional<QVariantList> decode(QByteArrayView bytes);

/// An estimate of the memory that a decoded value takes.
qsizetype footprint(const QVariant& value);
qsizetype footprint(const QString& name);

/// Reads the values of one message, which share a table of references and a memory allowance.
class Reader {
public:
    /// The next value. What is malformed or beyond the limits fails `in`.
    QVariant read(ByteReader& in) { return readValue(in, 0); }

    /// Counts memory that the caller spends on this message against the same allowance.
    void charge(ByteReader& in, qsizetype bytes);

private:
    struct Referent {
        QVariant value; ///< invalid while it is still being read
        qsizetype footprint = 0;
        int height = 0;
    };

    QVariant readValue(ByteReader& in, int depth);
    QVariant readContainer(ByteReader& in, Marker marker, int depth);
    QVariantMap readMembers(ByteReader& in, int depth);
    QVariantList readElements(ByteReader& in, int depth);
    QVariant readReference(ByteReader& in, int depth);
    QString readText(ByteReader& in, quint32 size);
    void reach(ByteReader& in, int depth);

    std::vector<Referent> m_referents;
    qsizetype m_footprint = 0;
    int m_deepest = 0;
};

} // namespace pavilo::rtmp::amf0
