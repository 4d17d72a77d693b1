/*
 * Converts values of unknown type by checking the stored type first, so that `QVariant`'s own,
 * wider conversions do not decide the result. `number` is the base of the numeric readers, and
 * `map` the base of `at` and `list`. Failure travels as a value: an invalid variant, a null text
 * or NaN, which callers can pass on unchecked.
 */
#include "model/Value.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace pavilo::value {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

template <typename Integer>
Integer saturated(double number)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number))
        return 0;
    // Casting a double that is out of range is undefined, so the limits are tested first. The
    // greatest `qint64` rounds up to 2^63 as a double, hence `>=`. For an int, 3e9 gives
    // 2147483647 and -2.9 gives -2.
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (number <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(number);
}

QString decimalText(double number)
{
    // AMF0 has only doubles, and an index such as 1000000 must not turn into "1e+06".
    const char format = std::abs(number) < 1e21 ? 'f' : 'g';
    // The shortest form has just enough digits to read back as the same double: 0.1 gives "0.1",
    // 5.0 gives "5".
    return QString::number(number, format, QLocale::FloatingPointShortest);
}

} // namespace

bool isPresent(const QVariant& value)
{
    // A variant holding nullptr counts as valid, so null needs its own test.
    return value.isValid() && value.typeId() != QMetaType::Nullptr;
}

QString text(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double)
        return decimalText(value.toDouble());
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Bool && !isNumber(value))
        return {};
    const QString result = value.toString();
    // A null result is kept for values without a text, so a present but empty text must not be
    // null.
    return result.isNull() ? u""_s : result;
}

double number(const QVariant& value)
{
    if (isNumber(value) || value.typeId() == QMetaType::Bool)
        return value.toDouble();
    if (value.typeId() == QMetaType::Nullptr)
        return 0;
    if (value.typeId() != QMetaType::QString)
        return notANumber;

    const QString digits = value.toString().trimmed();
    bool numeric = false;
    const double result = digits.toDouble(&numeric);
    // Text of blanks alone is 0, " 12 " is 12 and "12a" is NaN.
    return numeric || digits.isEmpty() ? result : notANumber;
}

int toInt(const QVariant& value)
{
    return saturated<int>(number(value));
}

qint64 toInt64(const QVariant& value)
{
    return saturated<qint64>(number(value));
}

std::optional<qint64> wholeNumber(const QVariant& value)
{
    // This is 2^53, up to which a double holds every integer.
    constexpr double Largest = 9007199254740992.0;
    const double whole = number(value);
    if (std::isfinite(whole) && whole == std::trunc(whole) && std::abs(whole) <= Largest)
        return qint64(whole);
    return std::nullopt;
}

bool flag(const QVariant& value)
{
    // A Boolean is read directly because `text` would make it "true", not "Y".
    return value.typeId() == QMetaType::Bool ? value.toBool() : text(value) == u"Y";
}

QVariantMap map(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

QVariantList list(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantList)
        return value.toList();

    QList<std::pair<quint64, QVariant>> members;
    const QVariantMap object = map(value);
    for (auto member = object.begin(); member != object.end(); ++member) {
        bool numeric = false;
        const quint64 position = member.key().toULongLong(&numeric);
        // A map is ordered by text, which puts "10" before "2". Sorting by number mends that, and
        // other keys get the greatest position: "10", "2" and "x" come out as "2", "10", "x". The
        // stable sort keeps equal positions in key order.
        members.append({numeric ? position : std::numeric_limits<quint64>::max(), member.value()});
    }
    std::ranges::stable_sort(members, {}, &std::pair<quint64, QVariant>::first);

    QVariantList items;
    items.reserve(members.size());
    for (const auto& member : members)
        items.append(member.second);
    return items;
}

QVariant at(const QVariant& value, std::initializer_list<const char*> path)
{
    QVariant current = value;
    for (const char* name : path)
        current = at(current, name);
    return current;
}

QVariant at(const QVariant& value, const char* name)
{
    return map(value).value(QString::fromLatin1(name));
}

QVariant fromText(const QString& text)
{
    return text.isNull() ? QVariant::fromValue(nullptr) : QVariant(text);
}

QString fromFlag(bool flag)
{
    return flag ? u"Y"_s : u"N"_s;
}

} // namespace pavilo::value
