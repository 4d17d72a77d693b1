/*
 * Runs complete chat clients against a test server and observes the checks that the caster's
 * client makes on entries, heart lines and appointments, and how it deletes old lines. Each test
 * joins one or two participants to a room, changes the room through the fixture or through a
 * client, and compares the kicks, announcements, hearts or stored data that follow. The work is
 * asynchronous, so a test waits for a line, a request count or catchUp before it reads a result.
 */
#include "Participant.h"

#include "model/GlobalVars.h"
#include "services/APIManager.h"
#include "services/GlobalFunctions.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using testing::ElementsAre;
using CasterChecks = ChatTest;

TEST_F(CasterChecks, EntriesAreAnnouncedAndAFanRoomIsGuarded)
{
    server.channel(code).type = u"fan"_s;
    server.channel(code).fanLevel = 2;
    Participant caster(server, seed::Caster, code), viewer(server, seed::Manager, code);
    const auto fan = [this](const QString& id) { return QVariantMap{{u"userIdx"_s, server.account(id).idx}}; };
    for (Participant* each : {&caster, &viewer}) {
        // The rankings must have arrived before anyone enters, since nabi and ssal are announced
        // by their place in this one. The wait on the next line does the same for the event
        // ranking.
        each->client.services().holders.fan_ranking_data = devserver::keyed({fan(u"nabi"_s), fan(u"ssal"_s)});
        ASSERT_EVENTUALLY(!each->client.services().holders.event_ranking_data.awardFan.isEmpty());
        each->join().catchUp();
    }

    // The room asks for level 2. Permission 5 passes, haru's 2 passes exactly at the limit, and
    // ssal's "1", sent as text, has to be read as a number to count as too low.
    room.join(u"nabi"_s, {{u"permission"_s, 5}});
    room.join(u"ssal"_s, {{u"permission"_s, u"1"_s}});
    room.join(u"dalgona"_s, {{u"permission"_s, 5}});
    room.join(u"haru"_s, {{u"permission"_s, 2}});
    // A record that a server passed on as its writer had it.
    room.join(u"coffee2"_s, {{u"caster"_s, u"coffee2"_s}, {u"permission"_s, 1}});
    room.change(u"nabi"_s, {{u"action"_s, u"valueChange"_s}});
    caster.catchUp();
    viewer.catchUp();
    // The first announcement came before these entries, so mid(1) drops it. Nabi's later
    // valueChange adds no second kingFan, and haru's entry adds nothing.
    EXPECT_THAT(announced().mid(1), ElementsAre(u"kingFan "_s + nick(u"nabi"_s), u"hotFan "_s + nick(u"ssal"_s),
                                                u"vipIn "_s + nick(u"dalgona"_s), u"rankerIn "_s + nick(u"dalgona"_s)));
    ASSERT_EQ(caster.kicks.size(), 2);
    for (const auto& [user, type] : caster.kicks)
        EXPECT_EQ(type, KickType::BugBan) << user.id.toStdString();
    EXPECT_EQ(caster.kicks[0].first.id, u"ssal"_s);
    EXPECT_EQ(caster.kicks[1].first.id, u"coffee2"_s);
    EXPECT_TRUE(viewer.kicks.isEmpty());

    // The only fan sits under key 1 and is still announced as hotFan, so the rank comes from the
    // key and not from the position in the map.
    caster.client.services().holders.fan_ranking_data = QVariantMap{{u"1"_s, fan(seed::Viewer)}};
    room.join(seed::Viewer, {{u"permission"_s, 2}});
    ASSERT_EVENTUALLY(announced().contains(u"hotFan "_s + nick(seed::Viewer)));
}

TEST_F(CasterChecks, EachHeartLineWaitsForItsOwnVerdict)
{
    Participant caster(server, seed::Caster, code);
    caster.join();
    room.join(seed::Viewer2);
    devserver::Hold slow = server.http().holdNext(u"checkValidDeal"_s);
    room.sendHearts(seed::Viewer, 10);
    // The held request must have arrived before the next line is sent, or the hold could catch the
    // check for 20 hearts instead of the one for 10.
    ASSERT_EVENTUALLY(slow.arrived());
    room.sendHearts(seed::Viewer, 20);
    room.addLine({{u"action"_s, u"pay"_s}, {u"id"_s, seed::Viewer2}, {u"pay"_s, 9999}, {u"dealIdx"_s, 1}});
    ASSERT_EVENTUALLY(caster.kicks.size() == 1 && caster.hearts.size() == 1);
    EXPECT_EQ(caster.kicks[0].first.idx, server.account(seed::Viewer2).idx);
    EXPECT_EQ(caster.kicks[0].second, KickType::HeartBan);

    slow.release();
    caster.awaitLine(nick(seed::Viewer) + u"님께서 10개를 후원 하셨습니다."_s);
    ASSERT_EQ(caster.hearts.size(), 2);
    // Hearts are reported in the order of their verdicts: 20 first, then the 10 that were sent
    // earlier but held.
    EXPECT_EQ(caster.hearts[0].pay, 20);
    EXPECT_EQ(caster.hearts[1].user.id, seed::Viewer);
}

TEST_F(CasterChecks, AnAppointmentStandsOnlyIfTheServerKnowsIt)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    caster.join();
    viewer.join();
    const QVariantMap before = room.list.data()[seed::Viewer].toMap();
    const WatchData::Fan& fan = viewer.client.services().holders.live_watch_data->fan;

    // As a server would pass on an appointment that the API never made.
    room.change(seed::Viewer, {{u"action"_s, u"manager"_s}, {u"manager"_s, true}});
    // The record claims manager true, yet the viewer reads of a dismissal, because the line
    // follows the server's answer and not the record.
    viewer.awaitLine(nick(seed::Viewer) + u"님께서 매니저에서 해임 되셨습니다."_s);
    EXPECT_FALSE(fan.toUserManagerYN);

    server.state().setManager(seed::Caster, seed::Viewer);
    server.state().setFanLevel(seed::Caster, seed::Viewer, 3);
    caster.chat->writeManager(seed::Viewer, true, 3);
    caster.chat->writeManager(u"gone"_s, true);
    // Two checks make one for the forged change and one for the real appointment. The write for
    // gone, who is not in the room, must add neither a check nor a slot.
    ASSERT_EVENTUALLY(fan.toUserManagerYN && server.http().count(u"checkValidManager"_s) == 2);
    caster.catchUp();
    EXPECT_EQ(fan.fanLevel, 3);
    QVariantMap expected = before;
    // Inserting a map replaces equal keys and keeps the others, so this also demands that the rest
    // of the viewer's record survives the appointment.
    expected.insert({{u"action"_s, u"manager"_s}, {u"manager"_s, true}, {u"permission"_s, 3}});
    EXPECT_EQ(room.list.data()[seed::Viewer], expected);
    EXPECT_FALSE(room.list.data().contains(u"gone"_s));
}

TEST_F(CasterChecks, NoCheckRollsTheSessionKey)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    caster.join();
    viewer.join();
    Services& services = caster.client.services();
    const QString key = services.holders.sessKey();
    // Each answer carries its own label as a session key. A client that adopted it would fail the
    // comparison below and send the label with its next info request.
    for (const QString& label : {u"checkValidDeal"_s, u"checkValidManager"_s})
        server.http().editNext(label, [label](QVariant& answer) { devserver::setPath(answer, u"sessKey"_s, label); });

    room.sendHearts(seed::Viewer, 10);
    room.change(seed::Viewer, {{u"action"_s, u"manager"_s}, {u"manager"_s, true}});
    caster.awaitLine(nick(seed::Viewer) + u"님께서 10개를 후원 하셨습니다."_s);
    viewer.awaitLine(nick(seed::Viewer) + u"님께서 매니저에서 해임 되셨습니다."_s);
    EXPECT_EQ(services.holders.sessKey(), key);

    server.http().forgetRequests();
    services.functions.requestUserInfoAPI();
    ASSERT_EVENTUALLY(server.http().count(u"info"_s) == 1);
    EXPECT_EQ(server.http().last(u"info"_s).field(u"sessKey"_s), key);
}

TEST_F(CasterChecks, OldLinesAreTrimmedAtEveryMultipleOfTheLimit)
{
    Participant caster(server, seed::Caster, code);
    caster.join();
    const auto storedAfter = [&](int lines) {
        for (int line = 0; line < lines; ++line)
            room.say(seed::Viewer, u"."_s);
        caster.catchUp();
        return QStringList(room.chat.data().keys()).filter(u"chatData"_s).size();
    };
    EXPECT_EQ(storedAfter(39), 39);
    EXPECT_EQ(storedAfter(1), 21);
    EXPECT_TRUE(room.chat.data().contains(u"chatData20"_s));
    EXPECT_EQ(storedAfter(19), 40);
    caster.client.services().vars.chatKeepLimit = 0;
    EXPECT_EQ(storedAfter(1), 41);
}

} // namespace
} // namespace pavilo::test
