/*
 * Drives the chat panel's recommendation, bookmark, heart and sponsor ranking actions as a
 * signed-in participant and compares what the client shows with what the server received. Replies
 * are refused, dropped or held before the panel action that triggers them, so each fault meets a
 * known request.
 */
#include "Participant.h"

#include "chat/SponRanking.h"
#include "hearts/HeartPopup.h"
#include "services/APIManager.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using PanelRequests = ChatTest;

TEST_F(PanelRequests, EachVisitRecommendsOnce)
{
    const QString request = u"dealLive/recom"_s, oncePerDay = u"추천은 하루에 한번 가능합니다."_s;
    Participant viewer(server, seed::Viewer, code);
    viewer.join();
    server.http().rawNext(request, "");
    viewer.chat->recommendHandler();
    viewer.client.awaitMessage(u"서버가 응답하지 않습니다."_s);
    viewer.client.confirm();

    viewer.chat->recommendHandler();
    viewer.chat->recommendHandler();
    viewer.awaitLine(nick(seed::Viewer) + u"님께서 추천 하셨습니다!"_s);
    viewer.chat->recommendHandler();
    EXPECT_EQ(viewer.client.message(), oncePerDay);
    viewer.client.confirm();
    // One request for the failed try and one for the success: four presses, but the repeats after
    // the success are answered without the server.
    EXPECT_EQ(server.http().count(request), 2);

    // A new visit asks the server again, and a transport fault does not block the button.
    viewer.chat->attach();
    server.http().dropNext(request);
    // The press is part of the polled condition. Request three is the dropped one, so a count of
    // four proves that a later press was sent.
    ASSERT_EVENTUALLY((viewer.chat->recommendHandler(), server.http().count(request) == 4));
}

TEST_F(PanelRequests, ALateRecommendationDoesNotReachTheNextBroadcast)
{
    Participant viewer(server, seed::Viewer, code);
    viewer.join();
    APIManager& holders = viewer.client.services().holders;
    devserver::Hold late = server.http().holdNext(u"dealLive/recom"_s);
    viewer.chat->recommendHandler();
    viewer.choose(seed::FreeChannel);
    viewer.join();
    // Cleared only after the second join, so that a true value can come only from the held reply.
    // Otherwise the check below could run before that reply arrives.
    holders.common_data.present = false;
    late.release();
    ASSERT_EVENTUALLY(holders.common_data.present);
    EXPECT_EQ(holders.live_watch_data->media.code, seed::FreeChannel);
}

TEST_F(PanelRequests, ABookmarkUpdatesTheFavouritesOrShowsTheRefusal)
{
    Participant viewer(server, seed::Viewer2, code);
    int refreshes = 0;
    QObject::connect(viewer.chat.get(), &ChattingComponent::reqMediaInfo, [&] { ++refreshes; });
    server.http().refuseNext(u"bookmark"_s, u"더 추가할 수 없습니다."_s);
    viewer.chat->addMarkList();
    viewer.client.awaitMessage(u"더 추가할 수 없습니다."_s);
    viewer.chat->addMarkList();
    viewer.client.awaitMessage(u"즐겨찾기에 추가 했습니다."_s);
    EXPECT_EQ(viewer.client.services().holders.bookmark_data.value(0).toUserId, seed::Caster);
    // Two tries but one refresh: the refused bookmark must not ask for media info.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PanelRequests, HeartsReachEveryClientAndRaiseTheSendersLevel)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    caster.join();
    viewer.join().chat->heartPopupHandler();
    viewer.client.awaitPopup<HeartPopup>().sendSingle(u"100"_s);
    viewer.client.confirm();
    for (Participant* each : {&caster, &viewer})
        each->awaitLine(nick(seed::Viewer) + u"님께서 100개를 후원 하셨습니다."_s);
    EXPECT_EVENTUALLY(caster.chat->viewers()->find(seed::Viewer)->permission == 2);
}

TEST_F(PanelRequests, TheSponsorRankingTravelsAsALine)
{
    Participant viewer(server, seed::Viewer, code);
    viewer.client.services().holders.spon_ranking_data = QVariantList{QVariantMap{{u"userNick"_s, u"별 é😀%41"_s}}};
    viewer.client.fake.clock.setNow({QDate(2024, 5, 1), QTime(12, 0)});
    viewer.join().chat->sendSponRanking();
    viewer.awaitLine(u"2024.5.1 후원 랭킹"_s);
    // Each kind of character has its own escape: 별 becomes %uBCC4, é becomes %E9, and the emoji
    // becomes two %u surrogates. The percent sign becomes %25, so a typed %41 travels as %2541 and
    // does not come back as A.
    EXPECT_EQ(room.lines().back()[u"msg"_s], u"%5B%7B%22userNick%22%3A%22%uBCC4%20%E9%uD83D%uDE00%2541%22%7D%5D"_s);
    EXPECT_EQ(viewer.chat->lines()->rows().back().sponsors->at(0).value<SponsorRow>().userNick, u"별 é😀%41"_s);
}

} // namespace
} // namespace pavilo::test
