/*
 * Checks the text conversions between server, peers and display, above all with malformed or
 * borderline input, which has to give a defined result.
 */
#include "model/Format.h"
#include "model/ParamUtil.h"
#include "model/WordFilter.h"
#include "support/Wait.h"

#include <QDateTime>

using namespace Qt::StringLiterals;
using namespace pavilo;

namespace {

TEST(Base64, DecodesWhatPeersSend)
{
    // Line breaks within the encoded text are ignored, bytes that form no valid character become
    // U+FFFD, and text outside the Base64 alphabet leaves nothing.
    const std::pair<QString, QString> cases[] = {
        {u"7JWI64WV"_s, u"안녕"_s}, {u"7JWI\r\n64WV"_s, u"안녕"_s}, {u"77u/7JWI64WV"_s, u"안녕"_s},
        {u"//5BAA=="_s, u"A"_s},    {u"QcA="_s, u"A\uFFFD"_s},      {u"안녕?!"_s, u""_s},
    };
    for (const auto& [encoded, text] : cases)
        EXPECT_EQ(ParamUtil::paramBase64Decoder(encoded), text) << encoded.toStdString();

    EXPECT_EQ(ParamUtil::paramBase64Encoder(u"안녕?"_s), u"7JWI64WVPw=="_s);
    // Null has to stay null, which is stricter than empty.
    EXPECT_TRUE(ParamUtil::paramBase64Encoder({}).isNull());
    EXPECT_TRUE(ParamUtil::paramBase64Decoder({}).isNull());
}

TEST(WordFilter, MasksEveryMatchAtItsOwnLength)
{
    WordFilter filter;
    EXPECT_EQ(filter.msgFiltering(u"bad"_s), u"bad"_s);

    // Words work as patterns, so the dot matches the 1. Those that are no valid pattern, such as
    // "((", are still found literally, and the empty word matches nothing. Case is ignored, and
    // each match gets one o per character.
    filter.setWords({u"bad"_s, u""_s, u"바.보"_s, u"(("_s, u"a)(b"_s});
    EXPECT_EQ(filter.msgFiltering(u"BAD 바1보 (( a)(b ab fine"_s), u"ooo ooo oo oooo ab fine"_s);

    // An empty list does not clear the earlier words.
    filter.setWords({});
    EXPECT_EQ(filter.msgFiltering(u"bad"_s), u"ooo"_s);
}

TEST(Format, ReadsServerDatesInLocalTime)
{
    EXPECT_EQ(getTime(u"2026-03-9 07:05:01"_s), QDateTime({2026, 3, 9}, {7, 5, 1}).toMSecsSinceEpoch());
    // A date without a time, a zero date and a year out of range all give 0.
    for (const auto& text : {u""_s, u"2026-03-09"_s, u"0000-00-00 00:00:00"_s, u"2147483647-01-01 00:00:00"_s})
        EXPECT_EQ(getTime(text), 0) << text.toStdString();
}

TEST(Format, SeparatesThousands)
{
    EXPECT_EQ(makeCurrency(u"999"_s), u"999"_s);
    // Six digits are the edge case: no comma may come first.
    EXPECT_EQ(makeCurrency(u"123456"_s), u"123,456"_s);
    EXPECT_EQ(makeCurrency(u"1234567"_s), u"1,234,567"_s);
}

} // namespace
