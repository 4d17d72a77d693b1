#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

/// Reads the loosely typed values that the servers send, as JSON or as AMF0. A missing member is an invalid QVariant,
/// null is a QVariant holding nullptr. Every function accepts a value of any type.
namespace pavilo::value {

/// Neither missing nor null.
bool isPresent(const QVariant& value);

/// A text as it is; a number or Boolean as it would be written; otherwise a null QString.
QString text(const QVariant& value);

/// Null and an empty text are 0; a missing value and anything that is not numeric are NaN.
double number(const QVariant& value);

/// `number` with its fraction cut. NaN gives 0, and a number out of range the nearest limit.
int toInt(const QVariant& value);
qint64 toInt64(const QVariant& value);
/// A whole number as given: nothing for a fraction, NaN, or one past a double's exact integers, which may be off by
/// more than one.
std::optional<qint64> wholeNumber(const QVariant& value);

/// True and "Y" alike.
bool flag(const QVariant& value);

/// The members of an object; none for anything else.
QVariantMap map(const QVariant& value);

/// The items of an array, or the members of an object: those with numeric keys first, in numeric order.
QVariantList list(const QVariant& value);

/// The member at the end of a path through nested objects: `at(data, {"main", "top"})`.
QVariant at(const QVariant& value, std::initializer_list<const char*> path);
QVariant at(const QVariant& value, const char* name);

/// The reverse of `text`: a null QString becomes null.
QVariant fromText(const QString& text);

/// "Y" or "N".
QString fromFlag(bool flag);

/// One `Record::from(item)` for each item of `list(value)`.
template <typename Record>
QList<Record> records(const QVariant& value)
{
    QList<Record> result;
    for (const QVariant& item : list(value))
        result.append(Record::from(item));
    return result;
}

} // namespace pavilo::value
