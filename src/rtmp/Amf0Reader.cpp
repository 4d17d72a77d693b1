/*
 * Decodes AMF0 bytes into variants within limits on memory and nesting. Errors are not returned:
 * whatever is malformed or too large fails the ByteReader, the container loops stop on that, and
 * decode gives nothing. readValue chooses by marker, and containers recurse through it one level
 * deeper. Each container also enters a table, from which a later reference takes its value, cost
 * and height.
 */
#include "rtmp/Amf0.h"

#include "rtmp/Limits.h"

#include <QDateTime>

#include <bit>
#include <cmath>
#include <utility>

namespace pavilo::rtmp::amf0 {

namespace {

// Roughly what Qt allocates for a variant in a container, for the head of a string and for the head of a container.
constexpr qsizetype ValueCost = 64;
constexpr qsizetype TextCost = 48;
constexpr qsizetype ContainerCost = 160;

QDateTime readDate(ByteReader& in)
{
    constexpr double Range = 8.64e15; // that of an ECMAScript date
    const auto milliseconds = std::bit_cast<double>(in.u64());
    in.u16(); // a time zone, which nobody fills in
    // The range is checked before the cast, which would be undefined for a double that does not
    // fit. NaN fails the comparison and gives an invalid date too.
    return std::abs(milliseconds) <= Range ? QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC)
                                           : QDateTime();
}

} // namespace

std::optional<QVariantList> decode(QByteArrayView bytes)
{
    ByteReader in(bytes);
    Reader reader;
    QVariantList values;
    while (!in.atEnd())
        values.append(reader.read(in));
    if (in.failed())
        return std::nullopt;
    return values;
}

qsizetype footprint(const QString& name)
{
    return TextCost + 2 * name.size();
}

// A map with the one member "a" = 1.0 costs 64 + 160 for itself, 48 + 2 for the name and 64 for
// the number, 338 in all.
qsizetype footprint(const QVariant& value)
{
    qsizetype total = ValueCost;
    if (value.typeId() == QMetaType::QString) {
        total += footprint(value.toString());
    } else if (value.typeId() == QMetaType::QVariantMap) {
        total += ContainerCost;
        const QVariantMap members = value.toMap();
        for (auto member = members.begin(); member != members.end(); ++member)
            total += footprint(member.key()) + footprint(member.value());
    } else if (value.typeId() == QMetaType::QVariantList) {
        total += ContainerCost;
        const QVariantList elements = value.toList();
        for (const QVariant& element : elements)
            total += footprint(element);
    }
    return total;
}

void Reader::charge(ByteReader& in, qsizetype bytes)
{
    m_footprint += bytes;
    if (m_footprint > limits::DecodedFootprint)
        in.fail();
}

void Reader::reach(ByteReader& in, int depth)
{
    m_deepest = std::max(m_deepest, depth);
    if (depth > limits::NestingDepth)
        in.fail();
}

QVariant Reader::readValue(ByteReader& in, int depth)
{
    // Charged for every value, because a null takes one byte in the message but a whole variant in
    // memory.
    charge(in, ValueCost);
    switch (const auto marker = Marker(in.u8())) {
    case Marker::Number:
        return std::bit_cast<double>(in.u64());
    case Marker::Boolean:
        return in.u8() != 0;
    case Marker::String:
        return readText(in, in.u16());
    case Marker::LongString:
        return readText(in, in.u32());
    case Marker::Null:
        return QVariant::fromValue(nullptr);
    case Marker::Undefined:
        return {};
    case Marker::Date:
        return readDate(in);
    case Marker::Reference:
        return readReference(in, depth);
    case Marker::Object:
    case Marker::TypedObject:
    case Marker::EcmaArray:
    case Marker::StrictArray:
        // Only containers add depth: one at the top level is at 1, and a number inside it adds
        // nothing.
        return readContainer(in, marker, depth + 1);
    case Marker::ObjectEnd:
        break;
    }
    // Reached by unknown markers and by an ObjectEnd that does not follow an empty name.
    in.fail();
    return {};
}

QString Reader::readText(ByteReader& in, quint32 size)
{
    const QByteArrayView utf8 = in.take(size);
    // Two bytes per UTF-8 byte is an upper bound, as text never has more UTF-16 units than UTF-8
    // bytes.
    charge(in, TextCost + 2 * utf8.size());
    return QString::fromUtf8(utf8);
}

QVariant Reader::readContainer(ByteReader& in, Marker marker, int depth)
{
    // The slot is taken before the contents are read, since references number containers in the
    // order they open. It stays invalid until the end, so a container that refers to itself fails
    // and no cycle can arise.
    const size_t index = m_referents.size();
    m_referents.emplace_back();
    const qsizetype footprintBefore = m_footprint;
    // Starts from 0 to measure the depth reached inside this container alone; the outer maximum is
    // merged back below.
    const int deepestBefore = std::exchange(m_deepest, 0);
    reach(in, depth);
    charge(in, ContainerCost);

    if (marker == Marker::TypedObject)
        in.take(in.u16()); // the class name
    else if (marker == Marker::EcmaArray)
        in.u32(); // a count that cannot be trusted
    QVariant value = marker == Marker::StrictArray ? QVariant(readElements(in, depth)) : readMembers(in, depth);

    // Addressed by index, because nested containers may have reallocated the vector. A container
    // at depth 2 whose deepest child is at 3 has height 3 - 2 + 1 = 2.
    m_referents[index] = {value, m_footprint - footprintBefore, m_deepest - depth + 1};
    m_deepest = std::max(m_deepest, deepestBefore);
    return value;
}

QVariantMap Reader::readMembers(ByteReader& in, int depth)
{
    QVariantMap members;
    while (!in.failed()) {
        const QString name = readText(in, in.u16());
        // Peeks through a copy of the reader, so a member whose name is really empty keeps its
        // marker for readValue.
        if (name.isEmpty() && Marker(ByteReader(in).u8()) == Marker::ObjectEnd) {
            in.u8();
            break;
        }
        // If a name occurs twice, the later value wins.
        members.insert(name, readValue(in, depth));
    }
    return members;
}

QVariantList Reader::readElements(ByteReader& in, int depth)
{
    QVariantList elements;
    // Nothing is reserved for the count, and a huge one ends at the first failed read.
    for (quint32 count = in.u32(); count > 0 && !in.failed(); --count)
        elements.append(readValue(in, depth));
    return elements;
}

QVariant Reader::readReference(ByteReader& in, int depth)
{
    const size_t index = in.u16();
    if (index >= m_referents.size() || !m_referents[index].value.isValid()) {
        in.fail();
        return {};
    }
    // Sharing makes the copy free here, but whoever walks the value later pays for every occurrence.
    const Referent& referent = m_referents[index];
    charge(in, referent.footprint);
    // A value of height 3 referred to from depth 2 reaches depth 5, just as if it were written out
    // there.
    reach(in, depth + referent.height);
    return referent.value;
}

} // namespace pavilo::rtmp::amf0
