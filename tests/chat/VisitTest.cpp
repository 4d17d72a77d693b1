/*
 * Follows a chat panel through whole visits against the development server: entering, talking,
 * being dismissed, switching rooms, losing the connection and leaving. Participants attach real
 * clients, while the tests also change the room's two shared objects directly, `room.list` with a
 * record per user and `room.chat` with lines and flags. Results are read from the panel's lines,
 * viewers and reported closes, and from what the server stored. Since delivery is asynchronous, a
 * check that something did not happen comes after a wait for something sent later.
 */
#include "Participant.h"

#include "model/GlobalVars.h"
#include "rtmp/Connection.h"
#include "rtmp/Limits.h"
#include "services/APIManager.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using devserver::Server;
using testing::ElementsAre;
using testing::IsEmpty;
using Visit = ChatTest;

TEST_F(Visit, ThreeClientsRegisterAndTalk)
{
    // Spoken before anybody entered, so it must not appear in the viewer's lines below.
    room.say(seed::Viewer2, u"들어오기 전에 한 말"_s);
    Participant viewer(server, seed::Viewer, code), manager(server, seed::Manager, code),
        caster(server, seed::Caster, code);
    for (Participant* each : {&viewer, &manager, &caster})
        each->join();

    viewer.chat->addMessage(u"안녕하세요 바보"_s);
    // The word "바보" is masked with "oo" before others see it.
    caster.awaitLine(u"안녕하세요 oo"_s);
    caster.chat->addMessage(u"어서 오세요"_s);
    viewer.awaitLine(u"어서 오세요"_s);

    // The order follows the joins: the viewer's own notice, the manager who came next, the line
    // that the caster's entry brings, then the talk. Viewer2 has spoken but has no client, and so
    // is missing from the viewer list below.
    EXPECT_THAT(viewer.lines(),
                ElementsAre(viewer.client.services().holders.version_data.chatNotice,
                            nick(seed::Manager) + u" 매니저 님께서 입장 하셨습니다."_s,
                            u"BJ님께서 채팅을 허용 하셨습니다"_s, u"안녕하세요 oo"_s, u"어서 오세요"_s));
    // Rows 3 and 4 are the two spoken lines in the list above; the lines before them need not have
    // a sender to dereference.
    EXPECT_EQ(standingOf(*viewer.chat->lines()->rows()[3].sender, seed::Caster), Standing::Fan);
    EXPECT_EQ(standingOf(*viewer.chat->lines()->rows()[4].sender, seed::Caster), Standing::Caster);
    EXPECT_THAT(viewer.viewerIds(), ElementsAre(seed::Caster, seed::Manager, seed::Viewer));

    const QVariantMap own = room.list.data()[seed::Caster].toMap();
    EXPECT_EQ(own[u"manager"_s], u"N"_s);
    EXPECT_EQ(own[u"permission"_s], 5);
    EXPECT_FALSE(own.contains(u"mute"_s));
    EXPECT_EQ(room.list.data()[seed::Viewer].toMap()[u"mute"_s], false);

    // The list is searched as one text so that a session key is found at any depth, also inside a
    // link such as userPage.
    const QString everything = QString::fromUtf8(QJsonDocument::fromVariant(room.list.data()).toJson());
    EXPECT_TRUE(own[u"userPage"_s].toString().startsWith(u"http"));
    EXPECT_FALSE(everything.contains(u"sessKey"));
}

TEST_F(Visit, TheViewerListShowsEachRecordAsTheServerLastStoredIt)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    caster.join();
    viewer.join().catchUp();
    server.account(seed::Viewer).nick = u"새 별명"_s;
    // As its own client does when a mute ends; the server stamps the account's nickname into the record.
    viewer.chat->writeMute(seed::Viewer, false);
    Participant newcomer(server, seed::Viewer2, code);
    newcomer.join();
    // The three learn of the record in different ways: as its owner, as somebody already present,
    // and by reading the list on entry.
    for (Participant* each : {&viewer, &caster, &newcomer}) {
        each->catchUp();
        const ViewerListModel& viewers = *each->chat->viewers();
        const QModelIndex row = viewers.index(int(each->viewerIds().indexOf(seed::Viewer)));
        EXPECT_EQ(row.data(ViewerListModel::UserNick), u"새 별명"_s);
    }
}

TEST_F(Visit, EachDismissalClosesWithItsReason)
{
    const struct {
        QString slot, action;
        CloseType closeType;
        QString msgcode;
    } cases[] = {
        {seed::Viewer, u"kickOut"_s, CloseType::KickoutClose, u"casterKickOut"_s},
        {seed::Viewer, u"bugKickOut"_s, CloseType::BugKickoutClose},
        {seed::Viewer, u"heartKickOut"_s, CloseType::HeartKickoutClose, u"heartKickOut"_s},
        {seed::Viewer, u"userBlock"_s, CloseType::KickoutClose, u"userBlock"_s},
        {seed::Viewer, u"userFlick"_s, CloseType::UserFlick},
        {seed::Viewer, u"userUpdate"_s, CloseType::UserUpdate},
        {u"castStop"_s, {}, CloseType::AdminClose},
        {u"channelFlick"_s, {}, CloseType::CasterClose},
    };
    Participant viewer(server, seed::Viewer, code);
    // As the room may do, from inside the signal.
    QObject::connect(viewer.chat.get(), &ChattingComponent::closeRequested, viewer.chat.get(),
                     &ChattingComponent::detach);
    // announced() covers the whole test, so the expected lines add up over the cases. An
    // announcement that is repeated, or made by a case without a msgcode, fails at once.
    QStringList expected;
    for (const auto& [slot, action, closeType, msgcode] : cases) {
        viewer.closes.clear();
        // The same panel is joined again for each case, which also shows that a dismissal leaves
        // it usable.
        viewer.join();
        (slot == seed::Viewer ? room.list : room.chat).set(slot, QVariantMap{{u"action"_s, action}});
        // Once the connection is gone, the farewell has been handled and the announcement has
        // either arrived or never will.
        ASSERT_EVENTUALLY(server.connectionCount(Server::Chat) == 0);
        // Exactly one close is expected, although detach() runs while the signal is still being
        // delivered.
        EXPECT_THAT(viewer.closes, ElementsAre(closeType)) << qPrintable(slot + action);
        if (!msgcode.isEmpty())
            expected.append(msgcode + u' ' + nick(seed::Viewer));
        EXPECT_EQ(announced(), expected);
    }
}

TEST_F(Visit, AKickKeepsItsReasonAndNeverMovesTheCaster)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    caster.join();
    viewer.join();
    // A plain viewer tries to remove the caster; the checks at the end show that the caster stays.
    viewer.chat->memberKickOut(seed::Caster);
    caster.chat->memberKickOut(seed::Viewer, KickType::HeartBan);
    // The record now holds the reason for the kick. A mute written over it would lose that reason,
    // so the record must still be the bare action below.
    caster.chat->writeMute(seed::Viewer, true);
    caster.awaitLine(nick(seed::Viewer) + u"님께서 부정적인 접근으로 퇴장 당하셨습니다."_s);
    EXPECT_EQ(room.list.data()[seed::Viewer], (QVariantMap{{u"action"_s, u"heartKickOut"_s}}));

    // The panel here does not detach on its close, so the server drops the user. That must not add
    // a UserOut to the reason already reported.
    room.leave(seed::Viewer);
    caster.catchUp();
    EXPECT_THAT(viewer.closes, ElementsAre(CloseType::HeartKickoutClose));
    EXPECT_THAT(caster.closes, IsEmpty());
    EXPECT_THAT(caster.viewerIds(), ElementsAre(seed::Caster));
}

TEST_F(Visit, TheFarewellOutlivesThePanelButNotItsDeadline)
{
    Participant viewer(server, seed::Viewer, code);
    viewer.join();
    // While the server is frozen, neither the line nor the leaving can be handled, so both are
    // still pending when the panel is destroyed.
    server.freeze(Server::Chat);
    viewer.chat->addMessage(u"잘 있어요"_s);
    viewer.chat.reset();
    server.resume(Server::Chat);
    ASSERT_EVENTUALLY(server.connectionCount(Server::Chat) == 0);
    EXPECT_THAT(said(), ElementsAre(u"잘 있어요"_s));
    // An empty list shows that the user was taken out of it and did not merely lose the
    // connection.
    EXPECT_TRUE(room.list.data().isEmpty());

    Participant other(server, seed::Viewer2, code);
    other.join();
    // Taking the first subscriber is right because the earlier viewer has gone, so the client just
    // joined is the one left. Cut off from the list, it stays connected after detach() until its
    // deadlines are made to expire.
    room.list.unsubscribe(*room.list.subscribers().first());
    other.chat->detach();
    other.client.fake.clock.expireDeadlines();
    EXPECT_EVENTUALLY(server.connectionCount(Server::Chat) == 0);
}

TEST_F(Visit, ASwitchLeavesNothingOfTheRoomBefore)
{
    room.chat.set(u"adminFreeze"_s, QVariantMap{{u"value"_s, true}});
    room.chat.set(u"adminBlind"_s, QVariantMap{{u"value"_s, true}});
    room.join(seed::Viewer2);
    Participant viewer(server, seed::Viewer, code);
    viewer.join();
    room.change(seed::Viewer, {{u"action"_s, u"userMute"_s}, {u"mute"_s, true}});
    // The mute and the blind must have arrived before the switch, or the checks after it would
    // prove nothing.
    viewer.catchUp();
    EXPECT_TRUE(viewer.client.services().vars.adminBlind);

    viewer.chat->detach();
    viewer.choose(seed::FreeChannel);
    // A line that gets through shows that neither the mute nor the freeze came along.
    viewer.join().chat->addMessage(u"새 방"_s);
    viewer.awaitLine(u"새 방"_s);
    ASSERT_EVENTUALLY(server.connectionCount(Server::Chat) == 1);
    // The new room's notice and the line just spoken.
    EXPECT_EQ(viewer.lines().size(), 2);
    EXPECT_FALSE(viewer.viewerIds().contains(seed::Viewer2));
    EXPECT_FALSE(viewer.client.services().vars.adminBlind);
    // A detach that the client asked for itself is not reported as a close.
    EXPECT_THAT(viewer.closes, IsEmpty());
}

TEST_F(Visit, UserOutComesOnlyFromAChatThatNeverStoodOrDroppedTheUser)
{
    Participant viewer(server, seed::Viewer, code);
    server.chat().failNext(u"connect"_s);
    // attach() and not join(), since join() waits for a user list that a refused connection never
    // brings.
    viewer.chat->attach();
    ASSERT_EVENTUALLY(viewer.closes.size() == 1);

    viewer.join();
    room.leave(seed::Viewer);
    ASSERT_EVENTUALLY(server.connectionCount(Server::Chat) == 0);
    // One for the refused connection, one for being dropped from the list while connected.
    EXPECT_THAT(viewer.closes, ElementsAre(CloseType::UserOut, CloseType::UserOut));

    // A connection that dies later gives up its timers and says nothing.
    viewer.join();
    const int timers = viewer.client.fake.clock.pending();
    room.change(seed::Viewer, {{u"action"_s, u"userMute"_s}, {u"mute"_s, true}});
    // The mute adds one timer. After the kill the count must return to its earlier value, or a
    // mute would go on running for a dead chat.
    ASSERT_EVENTUALLY(viewer.client.fake.clock.pending() == timers + 1);
    server.kill(Server::Chat);
    ASSERT_EVENTUALLY(viewer.client.fake.clock.pending() == timers);
    EXPECT_EQ(viewer.closes.size(), 2);
    EXPECT_THAT(viewer.viewerIds(), ElementsAre(seed::Viewer));
}

TEST_F(Visit, AQuietChatThatAnswersItsPingsStays)
{
    Participant viewer(server, seed::Viewer, code);
    viewer.join().catchUp();
    auto& clock = viewer.client.fake.clock;
    // A minute in which nobody says anything, and each ping is answered before the clock moves on.
    for (int ping = 1; ping <= 12; ++ping) {
        clock.advanceWithDeadlines(rtmp::Connection::PingAfter);
        // Taken right after the ping, so the count includes the wait for its answer; one less
        // means that the answer has come. Moving the clock on earlier could expire that wait and
        // close the connection.
        const int waits = clock.pending(Clock::Purpose::Deadline);
        ASSERT_EVENTUALLY(clock.pending(Clock::Purpose::Deadline) == waits - 1) << "the answer to ping " << ping;
    }
    room.say(seed::Viewer2, u"아직 계세요?"_s);
    viewer.awaitLine(u"아직 계세요?"_s);
    EXPECT_THAT(viewer.closes, IsEmpty());
}

TEST_F(Visit, MissedLinesAreFetchedButNeverMoreThan200)
{
    Participant viewer(server, seed::Viewer, code);
    viewer.join();
    // A loss before the first line seen opens no gap, so this text is never fetched.
    room.loseLine(room.textLine(seed::Viewer2, u"before the first"_s));
    room.say(seed::Viewer2, u"2"_s);
    room.loseLine(room.textLine(seed::Viewer2, u"3"_s));
    room.loseLine(room.textLine(seed::Viewer2, u"4"_s));
    room.say(seed::Viewer2, u"5"_s);
    viewer.awaitLine(u"4"_s);
    // The arrival of "5" after "2" reveals that 3 and 4 are missing. They are added when their
    // answers come, hence after "5"; mid(1) skips the notice.
    EXPECT_THAT(viewer.lines().mid(1), ElementsAre(u"2"_s, u"5"_s, u"3"_s, u"4"_s));
    EXPECT_EQ(server.chat().count(u"getMessage"_s), 2);

    // A number that is not a whole number opens no gap, and a far one asks for no more than 200 lines.
    for (const QVariant& number :
         {QVariant(1e300), QVariant(qInf()), QVariant(qQNaN()), QVariant(6.5), QVariant(-7), QVariant(u"여섯"_s)})
        room.chat.set(u"chatData6"_s, QVariantMap{{u"lastChatId"_s, number}});
    room.say(seed::Viewer2, u"6"_s);
    viewer.awaitLine(u"6"_s);
    EXPECT_EQ(server.chat().count(u"getMessage"_s), 2);

    room.chat.set(u"chatData1000000"_s, QVariantMap{{u"lastChatId"_s, 1e6}});
    viewer.catchUp();
    EXPECT_EQ(server.chat().count(u"getMessage"_s), 202);
    EXPECT_EQ(server.chat().last(u"getMessage"_s).arguments.value(1), 999999);
}

TEST_F(Visit, FlagsSoundsAndWhispersReachWhomTheyConcern)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    GlobalVars& vars = viewer.client.services().vars;
    caster.join().catchUp();
    viewer.join();
    EXPECT_EQ(vars.camera_type, u"back"_s);
    // The caster's choice 1 is what the viewer's flag shows as "front".
    caster.client.services().vars.select_cam = 1;
    caster.chat->changeCamera();
    ASSERT_EVENTUALLY(vars.camera_type == u"front");

    caster.chat->efxHandler();
    // With the action "bj" the blind concerns the caster, so the viewer's flag must stay false.
    room.chat.set(u"adminBlind"_s, QVariantMap{{u"value"_s, true}, {u"action"_s, u"bj"_s}});
    QVariantMap whisper = room.textLine(seed::Admin, u"BJ님만 보세요"_s);
    whisper.insert(u"msgTarget"_s, u"caster"_s);
    room.addLine(whisper);
    room.addLineFrom(seed::Caster,
                     {{u"action"_s, u"info"_s}, {u"msgcode"_s, u"kingFan"_s}, {u"nickName"_s, u"회장"_s}});
    // This line was added after the flags and the whisper, so once it is shown they have arrived
    // too, and a missing whisper is really withheld.
    for (Participant* each : {&caster, &viewer})
        each->awaitLine(u"팬클럽 회장님 회장님께서 입장 하셨습니다."_s);
    EXPECT_TRUE(caster.lines().contains(u"BJ님만 보세요"_s));
    // The notice and the welcome, without the whisper or a blind notice.
    EXPECT_EQ(viewer.lines().size(), 2);
    EXPECT_THAT(viewer.sounds, ElementsAre(u"kingFan"_s));
    EXPECT_THAT(caster.sounds, IsEmpty());
    EXPECT_FALSE(vars.adminBlind);

    room.chat.set(u"adminBlind"_s, QVariantMap{{u"value"_s, true}});
    viewer.awaitLine(u"관리자에 의해 블라인드 되었습니다."_s);
    EXPECT_TRUE(vars.adminBlind);
    room.chat.set(u"adminBlind"_s, QVariantMap{{u"value"_s, false}});
    viewer.awaitLine(u"관리자에 의해 블라인드 해제 되었습니다."_s);
    EXPECT_FALSE(vars.adminBlind);
}

TEST_F(Visit, TheChatOutlastsARoomThatNobodyTrims)
{
    Participant viewer(server, seed::Viewer, code);
    viewer.join();
    // At two bytes a character this is 1/64 of the footprint allowed to a shared object. Seventy
    // such lines come to more than the limit, so the chat can stand only if the client does not
    // keep them all.
    const QString padding(rtmp::limits::SharedObjectFootprint / 128, u'.'); // two bytes each
    for (int line = 1; line <= 70; ++line) {
        const QString text = QString::number(line);
        QVariantMap said = room.textLine(seed::Viewer2, text);
        said.insert(u"padding"_s, padding);
        room.chat.set(u"chatData"_s + text, said);
        // The regular wait keeps the unread lines few, so the test measures what is kept and not
        // what is queued.
        if (line % 5 == 0)
            viewer.awaitLine(text);
    }
}

TEST_F(Visit, ABurstArrivesInOrderInFewBatchesAndTheListStaysBounded)
{
    Participant viewer(server, seed::Viewer, code);
    viewer.join();
    int batches = 0;
    // Connected after join(), so the batch of the notice is not counted.
    QObject::connect(viewer.chat->lines(), &ChatLineModel::appended, [&] { ++batches; });
    QStringList sent;
    for (int line = 0; line < 1000; ++line)
        room.say(seed::Viewer2, sent.emplaceBack(QString::number(line)));
    viewer.awaitLine(sent.last());
    EXPECT_EQ(viewer.lines(), sent.last(201));
    EXPECT_LT(batches, 100);
}

} // namespace
} // namespace pavilo::test
