/*
 * Writes variants as AMF0 at the end of the caller's bytes. `append` chooses the marker from the
 * variant's type and is called again by appendObject and appendArray for what they contain.
 * References, typed objects and ECMA arrays are not written, so a map decoded from one of those
 * goes out as a plain object.
 */
#include "rtmp/Amf0.h"

#include <QDateTime>

#include <bit>

namespace pavilo::rtmp::amf0 {

namespace {

void appendMarker(QByteArray& out, Marker marker)
{
    out.append(char(marker));
}

void appendDouble(QByteArray& out, double number)
{
    appendNumber<8>(out, std::bit_cast<quint64>(number));
}

void appendText(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The short form has a 16-bit length in bytes, not characters: 30000 Hangul syllables take
    // 90000 bytes and need the long form.
    if (utf8.size() <= 0xFFFF) {
        appendMarker(out, Marker::String);
        appendNumber<2>(out, utf8.size());
    } else {
        appendMarker(out, Marker::LongString);
        appendNumber<4>(out, utf8.size());
    }
    out.append(utf8);
}

void appendObject(QByteArray& out, const QVariantMap& members)
{
    appendMarker(out, Marker::Object);
    for (auto member = members.begin(); member != members.end(); ++member) {
        appendName(out, member.key());
        append(out, member.value());
    }
    // An empty name followed by the end marker closes the object, which is the pair that
    // readMembers looks for.
    appendNumber<2>(out, 0);
    appendMarker(out, Marker::ObjectEnd);
}

void appendArray(QByteArray& out, const QVariantList& elements)
{
    appendMarker(out, Marker::StrictArray);
    appendNumber<4>(out, elements.size());
    for (const QVariant& element : elements)
        append(out, element);
}

} // namespace

void append(QByteArray& out, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return appendMarker(out, Marker::Undefined);
    case QMetaType::Nullptr:
        return appendMarker(out, Marker::Null);
    case QMetaType::Bool:
        appendMarker(out, Marker::Boolean);
        return appendNumber<1>(out, value.toBool());
    // Every numeric type listed becomes a double, so integers beyond 2^53 may lose their last
    // digits.
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        appendMarker(out, Marker::Number);
        return appendDouble(out, value.toDouble());
    case QMetaType::QDateTime:
        appendMarker(out, Marker::Date);
        appendDouble(out, double(value.toDateTime().toMSecsSinceEpoch()));
        // The time zone field, which the reader skips; the milliseconds are already in UTC.
        return appendNumber<2>(out, 0);
    case QMetaType::QVariantMap:
    // A hash is converted to a map first, so its members go out sorted by name.
    case QMetaType::QVariantHash:
        return appendObject(out, value.toMap());
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return appendArray(out, value.toList());
    // Other types go out as their string form, which is empty if QVariant cannot convert them.
    default:
        return appendText(out, value.toString());
    }
}

// The values follow one another without a count, as decode reads until the bytes end.
QByteArray encode(const QVariantList& values)
{
    QByteArray out;
    for (const QVariant& value : values)
        append(out, value);
    return out;
}

} // namespace pavilo::rtmp::amf0
