/*
 * Checks the rules of moderation with a caster, a manager and a viewer in one room, each a client
 * of its own on the same dev server. The tests call the menu's and popups' methods directly
 * instead of clicking, and answer the questions with confirm() or cancel(). An action is then
 * followed to its ends: the message to whoever acted, the line in the chats, the user's record in
 * the chat server's list and the HTTP request. Answers can be refused, emptied or held back on the
 * server beforehand, which has to be set up before the action that triggers the request.
 */
#include "ThreeInARoom.h"
#include "chat/MemberKickOutPopUp.h"
#include "chat/PolicePopup.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

class Moderation : public ThreeInARoom {
protected:
    // Lists the level text first and then the items in a fixed order, leaving out those with an
    // empty text. A menu that is not shown gives an empty list, whatever texts it still holds.
    static QStringList offered(const ChattingUserPopup& menu)
    {
        QStringList texts{menu.userLevel(), menu.managerItem(), menu.muteItem(), menu.kickoutItem()};
        texts.removeAll(QString());
        return menu.isShown() ? texts : QStringList();
    }

    /// Has the user speak, and taps that line in the caster's chat.
    ChattingUserPopup& menuOnLineOf(const QString& id)
    {
        const QString text = u"저예요, "_s + id;
        // Spoken once per user. A second call taps the old line again, with whatever that line
        // recorded about its sender at the time.
        if (linesWith(caster, text).isEmpty())
            server.room(code).say(id, text);
        expectLine(text, {&caster});
        const auto& rows = chat(caster).lines()->rows();
        // lineClick wants a row number, taken here as the distance from the first row. expectLine
        // has made sure that the text is there, so the search does not run to the end.
        chat(caster).lineClick(int(std::ranges::find(rows, text, &LineRow::text) - rows.begin()), {});
        return *room(caster).userPopup();
    }

    // A copy of the user's record as the chat server holds it now; an empty map if there is none.
    QVariantMap slot(const QString& id) { return server.room(code).list.data().value(id).toMap(); }
    devserver::Request lastBlock() { return server.http().last(u"block"_s); }
};

TEST_F(Moderation, TheMenuOffersOnlyWhatItsUserMayDo)
{
    server.room(code).join(u"dal@mail"_s, {{u"nickName"_s, u"달@집"_s}, {u"permission"_s, 2}, {u"mute"_s, u"Y"_s}});
    // A permission without a level name: the menu leaves the level out but still offers the
    // caster's items.
    server.room(code).join(u"odd"_s, {{u"permission"_s, 9}});
    // The record names its own user as the caster. The table expects it to be treated by its
    // permission 1, as an ordinary bronze user who can be kicked.
    server.room(code).join(u"self-made"_s, {{u"caster"_s, u"self-made"_s}, {u"permission"_s, 1}});
    const QString kick = u"강제 퇴장"_s;
    const QString mute = u"벙어리 부여(5분)"_s;
    const QString appoint = u"매니저 임명"_s;
    // Each row holds who opens the menu, on whom, and what it must offer. A viewer gets no menu on
    // their own entry and just the level on others. A manager may mute and kick but not appoint,
    // and may do nothing to the caster. For a manager the caster is offered the dismissal alone,
    // and for a muted user the mute item turns into its release.
    const std::tuple<TestClient*, QString, QStringList> cases[] = {
        {&viewer, seed::Viewer, {}},
        {&viewer, u"dal@mail"_s, {u"실버"_s}},
        {&manager, seed::Viewer, {u"일반"_s, mute, kick}},
        {&manager, seed::Caster, {u"방송자"_s}},
        {&caster, seed::Manager, {u"매니져"_s, u"매니저 해임"_s}},
        {&caster, u"odd"_s, {appoint, mute, kick}},
        {&caster, u"self-made"_s, {u"브론즈"_s, appoint, mute, kick}},
        {&caster, u"dal@mail"_s, {u"실버"_s, appoint, u"벙어리 해제"_s, kick}},
    };
    for (const auto& [client, id, texts] : cases)
        EXPECT_EQ(offered(menuOn(*client, id)), texts) << id.toStdString();

    ChattingUserPopup& menu = menuOn(caster, u"dal@mail"_s);
    // Id and nickname are both cut at the @ sign: "dal@mail" and "달@집" give "dal(달)".
    EXPECT_EQ(menu.userName(), u"dal(달)"_s);
    menu.kickout();
    EXPECT_EQ(caster.message(), u"달 님을 강제퇴장 시키겠습니까?"_s);
    EXPECT_FALSE(menu.isShown());
    caster.cancel();
    // Opened from a chat line, the menu has no mute item, though the list's menu on the same
    // viewer offers one.
    EXPECT_EQ(offered(menuOnLineOf(seed::Viewer)), (QStringList{u"일반"_s, appoint, kick}));
}

TEST_F(Moderation, AppointingFromAChatLineKeepsTheRestOfTheRecord)
{
    QVariantMap expected = slot(seed::Viewer);
    // Changed after the record was copied and not added to the expected one, so a fan level
    // written back along with the appointment would fail the comparison.
    server.state().setFanLevel(seed::Caster, seed::Viewer, 3);
    menuOnLineOf(seed::Viewer).manager();
    EXPECT_EQ(caster.message(), nick(seed::Viewer) + u"를 매니저에 임명 하시겠습니까?"_s);
    caster.confirm();
    expectLine(nick(seed::Viewer) + u"님께서 매니저에 임명 되셨습니다."_s);
    // Replaces just these three keys. The whole maps are compared, so a lost or added field fails
    // too.
    expected.insert({{u"action"_s, u"manager"_s}, {u"manager"_s, true}, {u"permission"_s, 3}});
    EXPECT_EQ(slot(seed::Viewer), expected);
    EXPECT_TRUE(listed(manager, seed::Viewer).manager);

    // The same line, which still says that its sender is no manager.
    menuOnLineOf(seed::Viewer).manager();
    caster.confirm();
    // A dismissal rather than a second appointment: the choice follows the present record, not the
    // one kept with the line.
    expectLine(nick(seed::Viewer) + u"님께서 매니저에서 해임 되셨습니다."_s);
    EXPECT_FALSE(server.account(seed::Caster).managers.contains(server.account(seed::Viewer).idx));
}

TEST_F(Moderation, AMuteEndsAfterFiveMinutesOrByHand)
{
    const QString muted = nick(seed::Viewer) + u"님이 벙어리가 되셨습니다."_s;
    const QString freed = nick(seed::Viewer) + u"님이 벙어리에서 해제 되셨습니다."_s;
    // The first confirm() accepts the question, the second closes the message about the result.
    const auto mute = [&] {
        menuOn(manager, seed::Viewer).userMute();
        manager.confirm();
        manager.awaitMessage(u"말 벙어리가 정상 적용 되었습니다."_s);
        manager.confirm();
    };
    mute();
    expectLine(muted);
    EXPECT_EQ(lastBlock().param("set", "type"), u"mute5"_s);

    // One millisecond short of the end: 299,999 of 300,000 ms. Just the viewer's clock is moved,
    // so it is the muted user's own client that ends the mute.
    viewer.fake.clock.advance(5min - 1ms);
    chat(viewer).addMessage(u"아직인가요"_s);
    expectLine(u"말벙어리 상태 입니다."_s, {&viewer});
    viewer.fake.clock.advance(1ms);
    expectLine(freed);
    chat(viewer).addMessage(u"풀렸어요"_s);
    expectLine(u"풀렸어요"_s);
    // Checked after a later line has come through; before that, its absence could merely mean that
    // it was still on its way.
    EXPECT_TRUE(linesWith(caster, u"아직인가요"_s).isEmpty());

    mute();
    // The first mute left the same text in the chat, so the lines are counted instead of awaiting
    // one.
    ASSERT_EVENTUALLY(linesWith(caster, muted).size() == 2);
    menuOn(caster, seed::Viewer).userMute();
    caster.confirm();
    ASSERT_EVENTUALLY(linesWith(manager, freed).size() == 2);
    // Both requests belong to the two mutes. Neither the release by time nor the one by hand sends
    // any, and the caster gets no message about it.
    EXPECT_EQ(server.http().count(u"block"_s), 2);
    EXPECT_TRUE(caster.message().isNull());
}

TEST_F(Moderation, EachAnswerActsOnItsOwnTarget)
{
    server.room(code).join(u"bori77"_s);
    server.room(code).join(u"nabi"_s);
    // The two manager holds go to nabi and the viewer in the order of the loop, and the block hold
    // to bori77. With the answers kept back, all three actions are pending at once.
    devserver::Hold answers[] = {server.http().holdNext(u"manager"_s), server.http().holdNext(u"manager"_s),
                                 server.http().holdNext(u"block"_s)};
    for (const QString& id : {u"nabi"_s, seed::Viewer}) {
        menuOn(caster, id).manager();
        caster.confirm();
    }
    menuOn(caster, u"bori77"_s).userMute();
    caster.confirm();
    server.room(code).leave(u"nabi"_s);
    ASSERT_EVENTUALLY(!chat(caster).viewers()->find(u"nabi"_s));
    // Puts another user into the caster's menu before the answers come. An answer applied to
    // whoever the menu shows by then would change the manager's record.
    menuOn(caster, seed::Manager);
    for (devserver::Hold& answer : answers)
        answer.release();

    ASSERT_EVENTUALLY(slot(seed::Viewer)[u"manager"_s] == true && slot(u"bori77"_s)[u"mute"_s] == true);
    EXPECT_EQ(slot(seed::Manager)[u"action"_s], u"add"_s);
    // The late answer for nabi must not write a record for someone who has left, which would put
    // them back into the list.
    EXPECT_TRUE(slot(u"nabi"_s).isEmpty());
}

TEST_F(Moderation, AKickOutTakesEffectOnlyOnceAccepted)
{
    // Runs one menu action on the viewer to its end: accepts the question, waits for the expected
    // result message and closes it, so that the next action starts without an open message.
    const auto choose = [&](void (ChattingUserPopup::*item)(), const QString& outcome) {
        (menuOn(caster, seed::Viewer).*item)();
        caster.confirm();
        caster.awaitMessage(outcome);
        caster.confirm();
    };
    server.http().refuseNext(u"manager"_s, u"매니저가 너무 많습니다."_s);
    choose(&ChattingUserPopup::manager, u"매니저가 너무 많습니다."_s);
    // An empty body instead of a refusal: there is no reason to show, so the general failure text
    // is expected.
    server.http().rawNext(u"block"_s, "");
    choose(&ChattingUserPopup::userMute, u"정상 처리 되지 않았습니다."_s);
    server.http().refuseNext(u"block"_s, u"권한이 없습니다."_s);
    // Unlike the manager request, a refused kick shows its own fixed text and not the server's
    // reason.
    choose(&ChattingUserPopup::kickout, u"강퇴가 정상적으로 이루어 지지 않았습니다."_s);
    chat(caster).addMessage(u"그대로죠"_s);
    expectLine(u"그대로죠"_s);
    // After three failures the record still has the action from joining, and the line above shows
    // that the chat goes on.
    EXPECT_EQ(slot(seed::Viewer)[u"action"_s], u"add"_s);

    QStringList sounds;
    QObject context;
    // Connected after the failed attempts, so the sounds gathered are those of the accepted kick:
    // one for each who stays.
    for (TestClient* each : {&caster, &manager}) {
        QObject::connect(&chat(*each), &ChattingComponent::playFanBgm, &context,
                         [&sounds](const QString& msgcode) { sounds.append(msgcode); });
    }
    choose(&ChattingUserPopup::kickout, u"강퇴가 정상적으로 이루어 졌습니다."_s);
    expectRoomGone(viewer);
    expectLine(nick(seed::Viewer) + u"님께서 강제 퇴장 당하셨습니다."_s, {&caster, &manager});
    EXPECT_EQ(sounds, (QStringList{u"casterKickOut"_s, u"casterKickOut"_s}));
    EXPECT_EVENTUALLY(!chat(manager).viewers()->find(seed::Viewer));
    EXPECT_TRUE(server.channel(code).banned.contains(server.account(seed::Viewer).idx));
    EXPECT_EQ(lastBlock().param("set", "type"), u"ban"_s);
    EXPECT_EQ(lastBlock().param("set", "message"), u"방송에서 강퇴 당하셨습니다."_s);
}

TEST_F(Moderation, AKickByIdNeedsTheExactIdAndStaysOpenUntilItWorks)
{
    chat(caster).kickout();
    auto& popup = caster.awaitPopup<MemberKickOutPopUp>();
    server.http().refuseNext(u"block"_s, u"권한이 없습니다."_s);
    popup.kick(seed::Manager);
    popup.kick(seed::Viewer.toUpper());
    EXPECT_EQ(caster.message(), u"해당 아이디가 없습니다."_s);
    caster.confirm();
    // Two calls but one request: the id in capitals matches nobody and is turned down before
    // anything is sent. The other request is the refused one for the manager.
    ASSERT_EVENTUALLY(server.http().count(u"block"_s) == 1);

    // The same popup object is used again, which holds only because neither failure closed it.
    popup.kick(seed::Viewer);
    expectRoomGone(viewer);
    expectLine(nick(seed::Viewer) + u"님께서 강제 퇴장 당하셨습니다."_s, {&caster, &manager});
    EXPECT_FALSE(caster.popup<MemberKickOutPopUp>());
    EXPECT_TRUE(chat(caster).viewers()->find(seed::Manager));
    EXPECT_EQ(server.http().count(u"block"_s), 2);
}

TEST_F(Moderation, AReportClosesAtOnceAndShowsTheServersWord)
{
    menuOn(viewer, seed::Manager).report();
    // Sent without subject, contents or category. The popup does not check them: it closes within
    // the call, the request goes out, and the complaint comes as a message afterwards.
    viewer.awaitPopup<PolicePopup>().send({}, {}, -1);
    EXPECT_FALSE(viewer.popup<PolicePopup>());
    viewer.awaitMessage(u"신고 제목과 내용을 입력해 주세요."_s);
    EXPECT_EQ(server.http().last(u"police"_s).param("set", "toUserIdx"), server.account(seed::Manager).idx);
    viewer.confirm();

    menuOn(viewer, seed::Manager).report();
    // The second report popup is still open here and has to go together with the room.
    room(viewer).closeBroadcast();
    expectRoomGone(viewer);
    EXPECT_EVENTUALLY(!viewer.popup<PolicePopup>());
}

} // namespace
} // namespace pavilo::test
