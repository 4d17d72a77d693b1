/*
 * Sends hearts in a room shared by a caster, a manager and a viewer, and compares what each client
 * shows with what the server has booked. Hearts go through the popup, straight into the server's
 * room, or as a chat line that no matching deal backs. The ranking panel then reads the booked
 * sums and passes them on to the chat.
 */
#include "ThreeInARoom.h"
#include "chat/SponRanking.h"
#include "hearts/HeartPopup.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace pavilo::test {
namespace {

using Sponsoring = ThreeInARoom;

TEST_F(Sponsoring, HeartsAndASeriesReachEverybodyAndCostExactlyTheirSum)
{
    QMap<TestClient*, QList<qint64>> shown;
    // Declared after the map, so it is destroyed first and cuts the connections before the map
    // they write to goes; the clients outlive both.
    QObject listener;
    for (TestClient* client : everybody) {
        QObject::connect(&chat(*client), &ChattingComponent::heartShown, &listener,
                         [&shown, client](const ChatLine& line) { shown[client] << line.pay; });
    }
    const qint64 before = server.account(seed::Viewer).hearts;

    chat(viewer).heartPopupHandler();
    viewer.awaitPopup<HeartPopup>().sendSingle(u"100"_s);
    viewer.confirm();
    ASSERT_EVENTUALLY(shown[&caster].size() == 1);
    chat(viewer).heartPopupHandler();
    viewer.awaitPopup<HeartPopup>().sendRange(u"5"_s, u"3"_s, 0);
    viewer.confirm();
    // The first heart of the series comes without waiting, each later one after another second on
    // the fake clock. Moving the clock only once a deal is shown keeps the order 5, 4, 3, and the
    // whole costs 100 + 12 = 112.
    for (int deals = 2; deals <= 4; ++deals) {
        ASSERT_EVENTUALLY(shown[&caster].size() == deals);
        viewer.fake.clock.advance(1s);
    }

    for (TestClient* client : everybody) {
        ASSERT_EVENTUALLY(linesWith(*client, nick(seed::Viewer)).filter(u"후원"_s).size() == 4);
        EXPECT_THAT(shown[client], ElementsAre(100, 5, 4, 3));
        EXPECT_EQ(listed(*client, seed::Viewer).permission, 2);
    }
    EXPECT_EQ(server.account(seed::Viewer).hearts, before - 112);
    EXPECT_EVENTUALLY(viewer.services().holders.login_data->coinHave == before - 112);
}

TEST_F(Sponsoring, AForgedHeartLineGetsItsSenderKickedOut)
{
    // A deal of the manager's, claimed without an index, which the caster then takes from the sender's slot.
    const devserver::Deal deal =
        server.state().transfer(server.account(seed::Manager), server.account(server.channel(code).casterId), 10);
    // The index belongs to a deal of 10 hearts from the manager, so neither the sender nor the
    // 7777 of this line agrees with it.
    server.room(code).addLine({{u"action"_s, u"pay"_s},
                               {u"pay"_s, 7777},
                               {u"id"_s, seed::Viewer},
                               {u"nickName"_s, nick(seed::Viewer)},
                               {u"dealIdx"_s, deal.idx}});
    expectRoomGone(viewer);
    expectLine(nick(seed::Viewer) + u"님께서 부정적인 접근으로 퇴장 당하셨습니다."_s, {&caster, &manager});
    EXPECT_TRUE(server.channel(code).banned.contains(server.account(seed::Viewer).idx));
    EXPECT_EQ(server.http().last(u"block"_s).param("set", "type"), u"heartban"_s);
    // Checked after the caster has shown the removal, so the line has been handled by now and its
    // absence means it was dropped.
    EXPECT_TRUE(linesWith(caster, u"후원"_s).isEmpty());
    EXPECT_TRUE(caster.message().isNull());
}

TEST_F(Sponsoring, TheRankingTogglesAndGoesIntoEverybodysChat)
{
    const QString request = u"mediaGetTopRanking"_s;
    SponRankingPanel& panel = *room(caster).sponRankingPanel();
    panel.clickViewSponRanking();
    caster.awaitMessage(u"후원한 시청자가 없습니다."_s);
    caster.confirm();
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(server.http().last(request).fieldNames, QStringList{u"param[mediaCode]"_s});

    server.room(code).sendHearts(seed::Viewer, 10);
    server.room(code).sendHearts(seed::Manager, 30);
    // Ends with the panel shown, so the refused click below starts from a visible panel that holds
    // rows.
    for (const bool shown : {true, false, true}) {
        panel.clickViewSponRanking();
        ASSERT_EVENTUALLY(panel.isShown() == shown);
    }
    server.http().refuseNext(request, u"잠시 후 다시 시도해 주세요."_s);
    // A click on a shown panel asks the server too; when that is refused, the two rows of the last
    // answer stay, with the larger sum of 30 first.
    panel.clickViewSponRanking();
    caster.awaitMessage(u"잠시 후 다시 시도해 주세요."_s);
    ASSERT_EQ(panel.rows().size(), 2);
    EXPECT_EQ(panel.rows().first().value<SponsorRow>().userNick, nick(seed::Manager));

    panel.send();
    EXPECT_FALSE(panel.isShown());
    expectLine(panel.title());
    EXPECT_EQ(chat(viewer).lines()->rows().back().sponsors.value().size(), 2);
}

} // namespace
} // namespace pavilo::test
