/*
 * Damages a value in place, with each random choice drawn from a generator that is set up anew for
 * every call. A call leaves the value alone, spoils one spot in it, or spoils members all over it
 * at a chosen rate. Both ways walk the value through changeMembers and take the replacement from
 * spoilt.
 */
#include "Mutator.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

// Without these an answer is turned away whole, or the journey stops, and the rest of the damage is never read.
const QStringList vital{u"successYN"_s, u"sessKey"_s, u"action"_s};

bool isContainer(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantList;
}

/// A member that \a change leaves invalid is dropped.
void changeMembers(QVariant& value, const std::function<void(const QString& name, QVariant& member)>& change)
{
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList items = value.toList();
        for (QVariant& item : items)
            change({}, item);
        // Removed only after the loop, so that the items are not shifted while they are visited.
        items.removeIf([](const QVariant& item) { return !item.isValid(); });
        value = items;
    } else if (value.typeId() == QMetaType::QVariantMap) {
        QVariantMap members = value.toMap();
        for (auto member = members.begin(); member != members.end();) {
            change(member.key(), *member);
            // erase() already returns the next member, so the iterator must not be advanced a
            // second time.
            member = member->isValid() ? std::next(member) : members.erase(member);
        }
        value = members;
    }
}

} // namespace

Mutator::Mutator(quint32 seed)
    : m_seed(seed)
{
}

void Mutator::mutate(const QString& name, QVariant& value)
{
    // The name and its own running count go into the seed, so values of other names that arrive in
    // between do not shift the draws.
    const quint32 seeds[] = {m_seed, qChecksum(name.toUtf8()), m_seen[name]++};
    m_random = QRandomGenerator(seeds);
    if (chance(0.25))
        return;
    // With the quarter left alone above, about 19 of 100 values get one spoilt spot and 56 get
    // scattered damage.
    if (chance(0.25))
        spoilOneMember(value);
    else
        spoilMembers(value, pick(std::array{0.03, 0.1, 0.3}));
}

void Mutator::spoilMembers(QVariant& value, double rate)
{
    changeMembers(value, [&](const QString& name, QVariant& member) {
        // A container is hit at a quarter of the rate, 0.025 for 0.1, as its loss takes everything
        // in it along. One that is spared is entered with the full rate.
        if (!vital.contains(name) && chance(isContainer(member) ? rate / 4 : rate))
            member = spoilt(member);
        else
            spoilMembers(member, rate);
    });
}

void Mutator::spoilOneMember(QVariant& value)
{
    // At most one of the two sizes is not zero. A plain value has size 0 and is spoilt itself,
    // which ends the descent.
    const int size = int(value.toMap().size() + value.toList().size());
    if (size == 0 || chance(0.15)) {
        value = spoilt(value);
        return;
    }
    // Counts down to the chosen member: from 1, the first member sees 1, the second sees 0 and is
    // entered, and later ones see negative numbers.
    int ahead = m_random.bounded(size);
    changeMembers(value, [&](const QString&, QVariant& member) {
        if (ahead-- == 0)
            spoilOneMember(member);
    });
}

QVariant Mutator::spoilt(const QVariant& value)
{
    switch (m_random.bounded(10)) {
    case 0:
        // An invalid value makes changeMembers drop the member. At the top level it simply stays
        // invalid.
        return {};
    case 1:
        return pick(QVariantList{QVariant::fromValue(nullptr), true, false, QVariantList(), QVariantMap()});
    case 2:
        return chance(0.5) ? QVariant(QVariantList{value, oddNumber()}) : QVariantMap{{oddText().left(50), value}};
    case 3:
    case 4:
    case 5:
        return oddNumber();
    case 6:
        return oddNumber().toString();
    case 7:
        // Base64 is how titles and chat lines travel.
        return QString::fromLatin1(oddText().toUtf8().toBase64());
    default:
        return oddText();
    }
}

QVariant Mutator::oddNumber()
{
    using Limits = std::numeric_limits<double>;
    // The powers of two are the edges of 32-bit integers, of the whole numbers that a double holds
    // without gaps, and of 64-bit integers.
    return pick(std::array{0.0, 1.0, -1.0, 0.5, 7.0, 0x1p31 - 1, 0x1p31, -0x1p31, 0x1p53, 0x1p63, -0x1p63, 1e308,
                           -1e308, Limits::infinity(), Limits::quiet_NaN()});
}

QString Mutator::oddText()
{
    static const QStringList texts{
        u""_s,
        u"Y"_s,
        u"N"_s,
        u"%1 %2 %n %u12 %"_s,
        u"([{*+?\\"_s,
        u"<h1><img src=\"http://127.0.0.1:1/a.png\"><a href=\"file:///\">&#x202e;"_s,
        u"../../?a=1&sessKey=#"_s,
        u"\u202e\U0001F600\u0301\0\t"_s + QChar(0xd800),
        u"줄\n"_s.repeated(300),
        u"아주 긴 글 "_s.repeated(1000),
        u"9"_s.repeated(400),
        u"W"_s.repeated(70'000), // Too long for a short AMF0 string.
    };
    return pick(texts);
}

} // namespace pavilo::test
