/*
 * Checks how loosely typed server data becomes typed values: single conversions first, then whole
 * answers, channel records and screen sizes. json() sends a fragment through the real answer
 * parser, so the conversions meet the same variants that parsing yields. Odd input stands next to
 * the result it must give.
 */
#include "model/Answer.h"
#include "model/ChannelInfo.h"
#include "model/ScreenMetrics.h"
#include "model/Value.h"
#include "support/Wait.h"

#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace pavilo;

namespace {

QVariant json(const QByteArray& text)
{
    // The fragment is wrapped as a member because the parser takes only an object at the top
    // level.
    return Answer::parsingJSON("{\"data\":" + text + "}").data;
}

TEST(Value, ConvertsEveryShape)
{
    // Text, whole number and flag are separate readings of one value: "Y" is 0 as a number yet
    // true as a flag, and 1000000.0 is no true flag. Fractions are cut towards zero, so -2.5 gives
    // -2, and numbers too large for an int stop at its limits. Null, a list and an invalid variant
    // give empty text, 0 and false.
    const struct {
        QVariant value;
        QString text;
        int whole;
        bool flag;
    } cases[] = {
        {u"12.9"_s, u"12.9"_s, 12, false},
        {u"Y"_s, u"Y"_s, 0, true},
        {true, u"true"_s, 1, true},
        {1000000.0, u"1000000"_s, 1000000, false},
        {-2.5, u"-2.5"_s, -2, false},
        {1e300, u"1e+300"_s, INT_MAX, false},
        {u"-1e300"_s, u"-1e300"_s, INT_MIN, false},
        {NAN * 1.0, u"nan"_s, 0, false},
        {json("null"), {}, 0, false},
        {json("[1]"), {}, 0, false},
        {{}, {}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value));
        EXPECT_EQ(value::text(c.value), c.text);
        EXPECT_EQ(value::toInt(c.value), c.whole);
        EXPECT_EQ(value::flag(c.value), c.flag);
    }
    EXPECT_EQ(value::toInt64(1e300), LLONG_MAX);
}

TEST(Value, AnObjectIsAListInNumericOrder)
{
    // Keys that are numbers sort by value, so 2 comes before 10, which sorting as text would
    // reverse. The key x is no number and goes last.
    EXPECT_EQ(value::list(json(R"({"10":"c","x":"d","2":"b","0":"a"})")), (QVariantList{"a", "b", "c", "d"}));
    EXPECT_TRUE(value::list(json("\"text\"")).isEmpty());
}

TEST(Answer, OnlyAJsonObjectIsAnAnswer)
{
    for (const char* text : {"", "<html></html>", "42", "[]", "{\"successYN\":"})
        EXPECT_FALSE(Answer::parsingJSON(text)) << text;

    // Being an answer and being accepted are two things: this object parses and so converts to
    // true, yet it is not accepted. A message that is not text becomes empty, while the number 7
    // becomes the text "7".
    const Answer odd = Answer::parsingJSON(R"({"successYN":true,"message":{"a":1},"sessKey":7})");
    EXPECT_TRUE(odd);
    EXPECT_FALSE(odd.accepted());
    EXPECT_EQ(odd.message, QString());
    EXPECT_EQ(odd.sessKey, u"7"_s);
}

TEST(ChannelInfo, TakesItsFieldsFromAnyObject)
{
    // Both titles hold the same encoded text, but only titleMask is decoded. A createTime that is
    // no number becomes NaN, whereas an empty popular becomes 0.
    const auto channel = ChannelInfo::buildChannelInfo(json(
        R"({"idx":31,"users":"12.7","popular":"","createTime":"soon","base64YN":"Y","title":"7JWI64WV",
            "titleMask":"7JWI64WV","password":""})"));
    EXPECT_EQ(channel.idx, u"31"_s);
    EXPECT_EQ(channel.users, 12);
    EXPECT_EQ(channel.popular, 0);
    EXPECT_TRUE(std::isnan(channel.createTime));
    EXPECT_EQ(channel.titleMask, u"안녕"_s);
    EXPECT_EQ(channel.title, u"7JWI64WV"_s);

    const QVariantMap sent = channel.toMap();
    // The map has 47 entries although the input named only eight. A password received as empty
    // text stays empty text, while fields that never came are null, so a receiver can tell the two
    // apart.
    EXPECT_EQ(sent.size(), 47);
    EXPECT_EQ(sent["password"], QVariant(u""_s));
    for (const char* missing : {"scaleW", "greeting"})
        EXPECT_EQ(sent[missing].typeId(), QMetaType::Nullptr) << missing;

    // The flag must be a capital Y; with a small one the text is left encoded.
    EXPECT_EQ(ChannelInfo::buildChannelInfo(json(R"({"base64YN":"y","titleMask":"QQ=="})")).titleMask, u"QQ=="_s);
}

TEST(ScreenMetrics, ScalesByDensityClass)
{
    // Size and status bar are scaled separately and cut to whole numbers. In the row for 600, 1080
    // * 480 / 560 = 925.7 gives 925, and 72 gives 61. At 640 the size shrinks to three quarters
    // but the bar stays at 72, and at 400 only the bar shrinks.
    const struct {
        QSize resolution;
        double dpi;
        QSize logical;
        int statusBar;
    } cases[] = {
        {{1080, 1920}, 480, {1080, 1920}, 72}, {{720, 1280}, 400, {720, 1280}, 48},
        {{1080, 1920}, 600, {925, 1645}, 61},  {{1440, 2560}, 560, {1440, 2560}, 72},
        {{1440, 2560}, 640, {1080, 1920}, 72},
    };
    for (const auto& c : cases) {
        const auto metrics = ScreenMetrics::setModifyLength(c.resolution, c.dpi, 72);
        EXPECT_EQ(QSize(metrics.APPLICATION_X, metrics.APPLICATION_Y), c.logical) << c.dpi;
        EXPECT_EQ(metrics.STATUS_BAR_HEIGHT, c.statusBar) << c.dpi;
    }
}

} // namespace
