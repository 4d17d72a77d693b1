/*
 * Runs a whole client journey while the values that the servers send are changed on the way. One
 * test hands each value to a seeded Mutator and asks only that nothing is thrown. The other makes
 * names long and counts huge, then checks that the journey got to every listed message.
 * Screenshots of the steps are numbered from 01 in each journey.
 */
#include "FullJourney.h"
#include "Mutator.h"

#include <QRegularExpression>

#include <iostream>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

// A variable that is set but holds no number gives 0 here, not the fallback.
int setting(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

void takeScreenshots(FullJourney& journey, const QString& prefix)
{
    journey.onStep = [prefix, count = 0](TestWindow& window, const QString& step) mutable {
        window.screenshot(u"%1-%2-%3"_s.arg(prefix).arg(++count, 2, 10, QChar(u'0')).arg(step));
    };
}

// PAVILO_MUTATION_SEED is the first round's seed, and PAVILO_MUTATION_ROUNDS their number. A round is repeated by
// giving its seed alone.
TEST(Mutation, NoSpoiltAnswerBreaksTheClient)
{
    const int first = setting("PAVILO_MUTATION_SEED", 1);
    const int rounds = setting("PAVILO_MUTATION_ROUNDS", 2);
    for (int seed = first; seed < first + rounds; ++seed) {
        std::cout << "seed " << seed << std::endl; // A crash leaves no other trace of it.
        Mutator mutator(static_cast<quint32>(seed));
        // The journey keeps a bare pointer to the mutator, so the mutator must be declared first
        // and thus destroyed last.
        FullJourney journey(std::bind_front(&Mutator::mutate, &mutator));
        takeScreenshots(journey, u"seed%1"_s.arg(seed));
        EXPECT_NO_THROW(journey.run());
    }
}

// Goes down through maps and lists, handing each map member its key. List items get no name, so
// plain texts and numbers directly in a list stay as they are.
void lengthen(QVariant& value, const QString& name = {})
{
    static const QRegularExpression texts(u"nick|nickName|^title$|^message$|rankname"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numbers(u"^(score|coinHave|recom|bookmark|pay|users|userMax|.*Cnt)$"_s);

    if (value.typeId() == QMetaType::QVariantMap) {
        // toMap() gives a copy, so the changed members have to be written back.
        QVariantMap members = value.toMap();
        for (auto member = members.begin(); member != members.end(); ++member)
            lengthen(*member, member.key());
        value = members;
    } else if (value.typeId() == QMetaType::QVariantList) {
        QVariantList items = value.toList();
        for (QVariant& item : items)
            lengthen(item);
        value = items;
    } else if (name.contains(texts)) {
        value = value.toString() + u" 아주아주 긴 이름 WWWW"_s.repeated(name == u"message" ? 150 : 12);
    } else if (name.contains(numbers)) {
        // A count of 5 becomes 1999000005. That still fits 32 signed bits, as does any result from
        // a value up to 148483647.
        value = value.toLongLong() + 1'999'000'000;
    }
}

// The journey skips what it cannot do, so this also proves that the test above has something to spoil.
TEST(Mutation, LongNamesAndHugeNumbersGoThroughTheWholeJourney)
{
    FullJourney journey([](const QString&, QVariant& value) { lengthen(value); });
    takeScreenshots(journey, u"long"_s);
    journey.run();

    const QString expected =
        u"env eventRanking banner denied link login logout info mediaLive bookmark gift mediaGetBjRanking dealLive "
        "mediaInfo mediaGetTopRanking block manager police repository fanRanking getRealTimeRanking checkValidDeal "
        "checkValidManager ownAuthPhone setLogin getChannelList getCasterIdxChannel initSharedObject chatData1 nabi "
        "freeze viewRankingScrolling"_s;
    // EXPECT rather than ASSERT, so one run lists every name that was missed.
    for (const QString& name : expected.split(u' '))
        EXPECT_TRUE(journey.names().contains(name)) << name.toStdString();
}

} // namespace
} // namespace pavilo::test
