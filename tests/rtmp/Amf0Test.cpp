/*
 * Checks the AMF0 codec against bytes written out by hand. Values that the encoder can produce are
 * tested in both directions, forms that it does not write only by decoding. Broken or hostile
 * input must come back as no value at all, neither as a partial list nor as a crash.
 */
#include "rtmp/Amf0.h"

#include "Fixtures.h"

using namespace Qt::StringLiterals;

namespace pavilo::rtmp {
namespace {

struct Case {
    QByteArray bytes;
    QVariant value;
};

const QVariantMap flag{{u"a"_s, true}};

TEST(Amf0, ReadsAndWritesEveryKindOfValue)
{
    // String lengths count UTF-8 bytes, so the two characters of the fourth case have length 4.
    // The run of 0x10000 characters is one longer than a 16-bit length can hold, which forces the
    // long form, 0c.
    const Case cases[] = {
        {hex("00 4030000000000000"), 16},
        {hex("00 bff8000000000000"), -1.5},
        {hex("01 01"), true},
        {hex("02 0004 ed959c 21"), u"한!"_s},
        {hex("02 0000"), QString()},
        {hex("0c 00010000") + QByteArray(0x10000, 'x'), QString(0x10000, u'x')},
        {hex("05"), QVariant::fromValue(nullptr)},
        {hex("06"), QVariant()},
        {hex("03 0001 61 0101 000009"), flag},
        {hex("03 0000 0101 000009"), QVariantMap{{QString(), true}}},
        {hex("0a 00000002 0100 03 0001 61 0101 000009"), QVariantList{false, flag}},
        {hex("0b 408f400000000000 0000"), QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)},
    };
    for (const auto& [bytes, value] : cases) {
        const QVariantList values(1, value);
        EXPECT_EQ(amf0::encode(values), bytes);
        EXPECT_EQ(amf0::decode(bytes), values);
        // Cut short at any point, a value must be refused. The cap at 31 bytes keeps the long
        // string from being decoded tens of thousands of times.
        for (qsizetype size = 1; size < std::min<qsizetype>(bytes.size(), 32); ++size)
            EXPECT_FALSE(amf0::decode(bytes.first(size))) << bytes.first(size).toHex().data();
    }
}

TEST(Amf0, ReadsFormsThatOnlyOthersWrite)
{
    // An ECMA array ends at its end marker whatever its count says. References number the complex
    // values from the outside in: in the fourth case 0 is the array itself, so 0001 is the object
    // inside it.
    const Case cases[] = {
        {hex("08 00000000 0001 61 0101 000009"), flag}, // ECMA arrays, with wrong counts
        {hex("08 ffffffff 0001 61 0101 000009"), flag},
        {hex("10 0001 54 0001 61 0101 000009"), flag}, // a typed object
        {hex("0a 00000002 03 0001 61 0101 000009 07 0001"), QVariantList{flag, flag}},
        {hex("0b 7ff8000000000000 0000"), QDateTime()}, // not a number
    };
    for (const auto& [bytes, value] : cases)
        EXPECT_EQ(amf0::decode(bytes), QVariantList(1, value));
}

TEST(Amf0, RefusesHostileValues)
{
    // Arrays that each refer to the one before: twice for 2^40 values, once for 200 levels.
    QByteArray doubling = hex("0a 00000000");
    QByteArray deepening = doubling;
    // Array 0 is empty, and round i adds array i + 1, which refers to array i. The doubling stops
    // after 40 rounds, so under 500 bytes ask for 2^40 values.
    for (int i = 0; i < 200; ++i) {
        const QByteArray reference = hex("07 00") + char(i);
        doubling += i < 40 ? hex("0a 00000002") + reference + reference : QByteArray();
        deepening += hex("0a 00000001") + reference;
    }

    const std::pair<const char*, QByteArray> cases[] = {
        {"unknown marker", hex("11")},
        {"stray object end", hex("09")},
        {"oversized string", hex("0c ffffffff 61")},
        {"oversized array", hex("0a ffffffff 05")},
        {"dangling reference", hex("07 0000")},
        {"self-reference", hex("03 0001 61 07 0000 000009")},
        {"deep nesting", hex("0a 00000001").repeated(100'000) + hex("05")},
        {"deep nesting by references", deepening},
        {"growth by references", doubling},
        {"a million values", hex("05").repeated(1'000'000)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(amf0::decode(bytes).has_value()) << what;
}

} // namespace
} // namespace pavilo::rtmp
