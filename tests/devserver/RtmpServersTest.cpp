/*
 * Drives the development server's app, chat and media endpoints over real RTMP connections and
 * compares what clients see with the server's own state. Client opens a connection and turns
 * asynchronous calls into blocking ones; Visitor builds on it to enter a chat room with both
 * shared objects. The tests then act through one side and check the other, waiting wherever the
 * effect arrives without an answer of its own. Table-driven tests run their rows in order against
 * one room, so earlier rows shape the later ones.
 */
#include "Fixture.h"
#include "rtmp/SharedObject.h"
#include "rtmp/Stream.h"

#include <QJsonDocument>

using namespace pavilo::devserver;
using testing::Contains;

namespace pavilo::test {
namespace {

// An RTMP connection whose constructor waits for the first status. That status may be a rejection
// as well as an acceptance, so a test that cares must look into statuses.
struct Client {
    explicit Client(const QString& address, const QVariantList& arguments = {})
    {
        // Connected before open(), so that the first status cannot be missed.
        QObject::connect(&connection, &rtmp::Connection::statusReceived,
                         [this](const QString& code) { statuses.append(code); });
        connection.open(address, arguments);
        EXPECT_EVENTUALLY(!statuses.isEmpty());
    }

    /// Invalid for an error.
    QVariant call(const QString& name, const QVariantList& arguments)
    {
        QObject context;
        // Stays empty until a callback runs. An error stores an invalid QVariant, which still
        // counts as a value, so the wait below ends for a failure as it does for a result.
        std::optional<QVariant> answer;
        connection.call(name, arguments,
                        {&context, [&](const QVariant& result) { answer = result; },
                         [&](const QVariant&) { answer = QVariant(); }});
        EXPECT_EVENTUALLY(answer.has_value());
        return answer.value_or(QVariant());
    }

    // Declared before the connection and so destroyed after it: a status emitted while the
    // connection is torn down still has a list to go to.
    QStringList statuses;
    rtmp::Connection connection;
};

// A logged-in user inside the chat of the free channel. The constructor follows the order of
// entry: initSharedObject, then opening both objects, then addClient, which puts the user into the
// list. It returns after the answer to addClient, so tests can act at once.
struct Visitor : Client {
    Visitor(DevServer& server, const QString& id)
        : Client(server.addresses().chat, {id, server.logIn(id)})
        , chat(connection, seed::FreeChannel + "_pavilo_chat")
        , list(connection, seed::FreeChannel + "_pavilo_list")
    {
        QObject::connect(&chat, &rtmp::SharedObject::synchronised, [this](const QList<rtmp::SlotChange>& changes) {
            for (const rtmp::SlotChange& change : changes) {
                // Only changes are recorded, in order of arrival. A changed chat slot without a
                // lastChatId, such as freeze, adds 0.
                if (change.code == rtmp::SlotChange::Code::Change)
                    numbers.append(change.value.toMap()["lastChatId"].toInt());
            }
        });
        EXPECT_TRUE(call("initSharedObject", {seed::FreeChannel, chat.name(), ""}).isValid());
        list.open();
        chat.open();
        call("addClient", {seed::FreeChannel, list.name(), QVariantMap{{"id", id}}});
    }

    // Like statuses, this outlives the object whose handler appends to it, because members are
    // destroyed in reverse order.
    QList<int> numbers;
    rtmp::SharedObject chat;
    rtmp::SharedObject list;
};

using Application = DevServerTest;
using Chat = DevServerTest;
using Feeds = DevServerTest;

TEST_F(Application, ALoginNeedsItsKeyAndEndsTheEarlierOneOnEitherServer)
{
    Client first(server.addresses().app[0]);
    Client second(server.addresses().app[1]);
    // The key was issued to Viewer2, so it does not log Viewer in.
    EXPECT_FALSE(first.call("setLogin", {seed::Viewer, server.logIn(seed::Viewer2), "pavilo"}).isValid());
    EXPECT_TRUE(first.call("setLogin", {seed::Viewer, server.logIn(seed::Viewer), "pavilo"}).isValid());
    EXPECT_TRUE(second.call("setLogin", {seed::Viewer, server.logIn(seed::Viewer), "pavilo"}).isValid());

    // The login on the second server closes the connection to the first. The registrations are
    // read only after that, since the news reaches the first client asynchronously.
    ASSERT_EVENTUALLY(first.statuses.contains("NetConnection.OverLapLogin.Closed"));
    EXPECT_FALSE(server.app().isLoggedIn(seed::Viewer));
    EXPECT_TRUE(server.otherApp().isLoggedIn(seed::Viewer));
}

TEST_F(Application, ListsABroadcastFromItsRegistrationUntilItsCasterEndsOrLeaves)
{
    // Stored in the fixture's key, so that the post() calls below act as this caster.
    key = server.logIn(seed::Caster);
    const QString idx = server.account(seed::Caster).idx;
    Client caster(server.addresses().app[0]);
    caster.call("setLogin", {seed::Caster, key, "pavilo"});
    const QVariantMap started = post("/media/live/", {{"param[action]", "start"},
                                                      {"param[set][title]", "제목"},
                                                      {"param[set][chating]", "chat1"},
                                                      {"param[set][watchLimit]", "10"}});
    const QString code = started["data"].toMap()["code"].toString();
    // The API has already given out a code, but the app server does not list the broadcast until
    // createChannel. An error would pass here too, as an invalid QVariant is also null.
    EXPECT_TRUE(caster.call("getCasterIdxChannel", {idx}).isNull());

    caster.call("createChannel", {QVariantMap{{"idx", code}, {"partnerCode", "pavilo"}}});
    // The app server gives titles as the Base64 of their UTF-8 bytes, so the expected value is
    // built the same way.
    EXPECT_EQ(caster.call("getCasterIdxChannel", {idx}).toMap()["title"], QString(QByteArray("제목").toBase64()));
    EXPECT_TRUE(post("/media/live/", {{"search[limit][limit]", "500"}})["object"].toMap().contains(code));

    const Fields end{{"param[action]", "end"}, {"param[where][code]", seed::FreeChannel}};
    // The key still belongs to seed::Caster, who does not own the free channel. The same fields
    // succeed below once the key is that of the channel's own caster.
    EXPECT_EQ(outcome(post("/media/live/", end)), "fail");
    key = server.logIn(server.channel(seed::FreeChannel).casterId);
    post("/media/live/", end);
    EXPECT_FALSE(server.state().findChannel(seed::FreeChannel));

    // This broadcast was never ended through the API; losing the caster's connection is enough to
    // remove it.
    caster.connection.close();
    ASSERT_EVENTUALLY(!server.state().findChannel(code));
}

TEST_F(Application, AnswersAfterAFreezeAndHangsUpWhenKilled)
{
    Client client(server.addresses().app[0]);
    server.freeze(Server::App);
    // Sent on the connection directly, because Client::call() would wait for an answer that a
    // frozen server does not give.
    client.connection.call("getChannelList", {"pavilo"});
    // A whole HTTP round trip gives the call time to arrive, so a count of 0 afterwards means that
    // it was held back. It also shows that the API goes on answering.
    post("/env/link/");
    EXPECT_EQ(server.app().count("getChannelList"), 0);
    server.resume(Server::App);
    // The held call is handled after the freeze, not dropped.
    ASSERT_EVENTUALLY(server.app().count("getChannelList") == 1);

    EXPECT_EQ(server.connectionCount(Server::App), 1);
    server.kill(Server::App);
    ASSERT_EVENTUALLY(!client.connection.isConnected());
    EXPECT_EQ(server.connectionCount(Server::App), 0);
}

TEST_F(Chat, RejectsAnotherUsersKey)
{
    // The id and the key go along as connect arguments, so the refusal comes as a status and not
    // as the answer to a call.
    const Client client(server.addresses().chat, {seed::Viewer, server.logIn(seed::Viewer2)});
    EXPECT_THAT(client.statuses, Contains("NetConnection.Connect.Rejected"));
}

TEST_F(Chat, SharesLinesAndSlotsAndResendsALostLineToWhoeverAsks)
{
    Visitor one(server, seed::Manager);
    Visitor two(server, seed::Viewer2);
    // The lost line takes number 1 without reaching anyone, so hello becomes number 2. Only the
    // first visitor asks for number 1, which gives it 2 and then 1, while the second has just 2.
    server.room(seed::FreeChannel).loseLine({{"msg", "lost"}});
    one.call("addMessage", {seed::FreeChannel, QVariantMap{{"msg", "hello"}}});
    one.call("getMessage", {seed::FreeChannel, 1});
    one.list.setValue(seed::Viewer2, QVariantMap{{"action", "kickOut"}});

    // The kick-out is written after both lines were dealt with, so once it has reached the second
    // visitor the numbers can be compared.
    ASSERT_EVENTUALLY(two.list.value(seed::Viewer2).toMap()["action"] == "kickOut");
    EXPECT_EQ(one.numbers, QList({2, 1}));
    EXPECT_EQ(two.numbers, QList({2}));
    two.connection.close();
    // Closing the connection takes the visitor's slot out of the list that the others see.
    ASSERT_EVENTUALLY(one.list.data().keys() == QStringList{seed::Manager});
}

TEST_F(Chat, EachUserWritesOnlyWhatIsTheirs)
{
    ChatRoom& room = server.room(seed::FreeChannel);
    const QString casterId = server.channel(seed::FreeChannel).casterId;
    Visitor caster(server, casterId), manager(server, seed::Manager), vip(server, seed::Vip),
        viewer(server, seed::Viewer), admin(server, seed::Admin);
    const auto action = [](const char* name) { return QVariantMap{{"action", name}}; };
    const QVariantMap mute{{"action", "userMute"}, {"mute", true}, {"nickName", "바보"}};
    const struct {
        Visitor* writer;
        // Picks the room's chat or list on the server. The loop compares the same pointer with
        // ChatRoom::chat to choose the writer's matching client object.
        SharedSlots ChatRoom::*object;
        QString slot;
        QVariant value;
        // False where the write must raise the refusal count instead of changing the slot.
        bool stored;
    } cases[] = {
        {&vip, &ChatRoom::list, seed::Manager, action("userFlick"), false},
        {&vip, &ChatRoom::list, seed::Viewer, action("kickOut"), false},
        {&vip, &ChatRoom::list, seed::Viewer, QVariant(), false},
        {&vip, &ChatRoom::chat, "chatData2147483648", QVariantMap{{"lastChatId", 2147483648.0}}, false},
        {&vip, &ChatRoom::chat, "freeze", QVariantMap{{"value", true}}, false},
        {&caster, &ChatRoom::chat, "chatData1", QVariantMap{{"msg", "forged"}}, false},
        {&caster, &ChatRoom::chat, "castStop", QVariantMap{}, false},
        {&caster, &ChatRoom::chat, "freeze", QVariantMap{{"value", true}}, true},
        {&manager, &ChatRoom::list, casterId, action("kickOut"), false},
        {&manager, &ChatRoom::list, seed::Viewer, action("userFlick"), false},
        {&manager, &ChatRoom::list, seed::Viewer, QVariantMap{{"action", "manager"}, {"manager", true}}, false},
        {&manager, &ChatRoom::list, seed::Viewer, mute, true},
        {&manager, &ChatRoom::list, seed::Viewer2, action("kickOut"), false},
        {&caster, &ChatRoom::list, seed::Vip, action("kickOut"), true},
        {&vip, &ChatRoom::list, seed::Vip, QVariantMap{{"action", "add"}}, false},
        {&admin, &ChatRoom::chat, "adminFreeze", QVariantMap{{"value", true}}, true},
        {&admin, &ChatRoom::list, seed::Manager, action("userFlick"), true},
    };
    for (const auto& [writer, object, slot, value, stored] : cases) {
        SharedSlots& written = room.*object;
        // Both the count and the value are taken before the write, since a write has no answer and
        // shows only in one of them. A row that is to be stored must therefore differ from what
        // the slot holds, or the wait would never see it.
        const int refusals = written.refusals();
        const QVariant before = written.data().value(slot);
        (object == &ChatRoom::chat ? writer->chat : writer->list).setValue(slot, value);
        ASSERT_EVENTUALLY(written.refusals() != refusals || written.data().value(slot) != before) << qPrintable(slot);
        EXPECT_EQ(written.refusals() == refusals, stored) << qPrintable(slot);
    }
    // A moderator changes only what the action is about.
    const QVariantMap muted = room.list.data()[seed::Viewer].toMap();
    EXPECT_EQ(muted["mute"], true);
    EXPECT_EQ(muted["id"], seed::Viewer);
    // The mute came with the nickname 바보, yet the record keeps the one from the account.
    EXPECT_EQ(muted["nickName"], server.account(seed::Viewer).nick);
}

TEST_F(Chat, ALineSpeaksOnlyForItsSender)
{
    const QString casterId = server.channel(seed::FreeChannel).casterId;
    Visitor caster(server, casterId), manager(server, seed::Manager), vip(server, seed::Vip),
        admin(server, seed::Admin);
    const auto info = [](const char* msgcode) { return QVariantMap{{"action", "info"}, {"msgcode", msgcode}}; };
    const QVariantMap text{{"action", "info"}, {"msg", "공지"}};
    State& state = server.state();
    Account& host = state.account(casterId);
    Channel& here = server.channel(seed::FreeChannel);
    // Four deals with different faults for the rows below: vips and managers were given in this
    // broadcast by different senders, earlier belongs to another broadcast of the same host, and
    // gift names no broadcast at all.
    const Deal vips = state.transfer(state.account(seed::Vip), host, 10, &here);
    const Deal managers = state.transfer(state.account(seed::Manager), host, 20, &here);
    const Deal earlier = state.transfer(state.account(seed::Vip), host, 30, &state.addChannel({.casterId = casterId}));
    const Deal gift = state.transfer(state.account(seed::Vip), host, 40);
    const auto pay = [](const Deal& deal, QVariantMap members = {}) {
        QVariantMap line{
            {"action", "pay"}, {"dealIdx", deal.idx}, {"pay", deal.hearts}, {"sponType", 0}, {"sphYN", "N"}};
        // Inserting a map replaces members that are already there, so a row can contradict the
        // deal: pay(vips, {{"pay", 1000}}) claims 1000 for a deal of 10 hearts.
        line.insert(members);
        return line;
    };
    const struct {
        Visitor* sender;
        QVariantMap line;
        // The order of the pay rows matters. The false claims about vips come first and do not use
        // the deal up, so the honest line is still heard; only then is the repeat refused.
        // Likewise managers is refused from the VIP and later accepted from the manager.
        bool heard;
    } cases[] = {
        {&vip, {{"action", "msg"}, {"msg", "hi"}}, true},
        {&vip, info("topRanking"), true},
        {&vip, info("recommend"), true},
        {&vip, info("managerIn"), false},
        {&vip, info("kingFan"), false},
        {&vip, info("adminFreeze"), false},
        {&vip, text, false},
        {&vip, info("bugCasterKickOut"), false},
        {&manager, info("managerOn"), true},
        {&manager, info("vipIn"), false},
        {&caster, info("kingFan"), true},
        {&caster, info("freezeReleased"), true},
        {&caster, text, true},
        {&caster, info("managerIn"), false},
        {&caster, info("repeat"), false},
        {&caster, {{"action", "notice"}, {"msg", "공지"}}, false},
        {&admin, text, true},
        {&admin, info("hotFan"), false},
        // A heart line tells of hearts that its sender gave in this broadcast, as given, once.
        {&vip, {{"action", "pay"}, {"pay", 10}}, false},
        {&vip, pay({.idx = "77", .hearts = 10}), false},
        {&vip, pay(managers), false},
        {&vip, pay(vips, {{"pay", 1000}}), false},
        {&vip, pay(vips, {{"sponType", 2}}), false},
        {&vip, pay(earlier), false},
        {&vip, pay(gift), false},
        {&vip, pay(vips, {{"sponType", 1}, {"sphYN", "Y"}}), true},
        {&vip, pay(vips), false},
        // The special heart is drawn only for its holder.
        {&manager, pay(managers, {{"pay", "20"}, {"sphYN", "Y"}}), true},
    };
    // A reference to the room's own lines, so size() and back() follow every call.
    const auto& lines = server.room(seed::FreeChannel).lines();
    for (const auto& [sender, line, heard] : cases) {
        const size_t before = lines.size();
        EXPECT_EQ(sender->call("addMessage", {seed::FreeChannel, line}).isValid(), heard)
            << QJsonDocument::fromVariant(line).toJson(QJsonDocument::Compact).toStdString();
        // The answer has already come, so no wait is needed. A refused line must leave nothing
        // behind.
        EXPECT_EQ(lines.size(), before + (heard ? 1 : 0));
    }
    // The last row claimed Y and was heard, but its sender does not hold the special heart, so the
    // stored line says N.
    EXPECT_EQ(lines.back().value("sphYN"), "N");
}

TEST_F(Chat, OneWhoIsPutOutSaysFarewellAndIsNotLetBackIn)
{
    ChatRoom& room = server.room(seed::FreeChannel);
    const QString casterId = server.channel(seed::FreeChannel).casterId;
    Visitor caster(server, casterId);
    // Held by pointer so that this visitor can be destroyed before the same user tries to return.
    auto vip = std::make_unique<Visitor>(server, seed::Vip);
    // The ban is entered here by account idx, apart from the kick-out, which is a write to the
    // list. The attempt to return at the end meets the ban.
    server.channel(seed::FreeChannel).banned.insert(server.account(seed::Vip).idx);
    caster.list.setValue(seed::Vip, QVariantMap{{"action", "kickOut"}});
    // The kick-out replaces the whole record, so the slot holds nothing but the action.
    ASSERT_EVENTUALLY(room.list.data()[seed::Vip] == QVariantMap{{"action", "kickOut"}});

    EXPECT_FALSE(vip->call("addMessage", {seed::FreeChannel, QVariantMap{{"action", "msg"}}}).isValid());
    EXPECT_FALSE(vip->call("getMessage", {seed::FreeChannel, 1}).isValid());
    // After the kick-out an ordinary line and a resend are refused, and this one announcement is
    // still accepted.
    EXPECT_TRUE(
        vip->call("addMessage", {seed::FreeChannel, QVariantMap{{"action", "info"}, {"msgcode", "casterKickOut"}}})
            .isValid());
    room.say(casterId, "잘 가요");
    vip->list.remove(seed::Vip);
    // The kick-out was the last it heard, and the farewell its last word.
    ASSERT_EVENTUALLY(!vip->connection.isConnected());
    EXPECT_FALSE(room.list.data().contains(seed::Vip));
    // Neither its own farewell nor the host's line was delivered to it.
    EXPECT_EQ(vip->numbers, QList<int>{});

    vip.reset();
    // A plain Client, because Visitor expects initSharedObject to succeed. Even with a fresh key,
    // both steps of entry are refused.
    Client again(server.addresses().chat, {seed::Vip, server.logIn(seed::Vip)});
    const QString list = seed::FreeChannel + "_pavilo_list";
    EXPECT_FALSE(again.call("initSharedObject", {seed::FreeChannel, seed::FreeChannel + "_pavilo_chat", ""}).isValid());
    EXPECT_FALSE(again.call("addClient", {seed::FreeChannel, list, QVariantMap{{"id", seed::Vip}}}).isValid());
    EXPECT_FALSE(room.list.data().contains(seed::Vip));
}

TEST_F(Chat, LinesAndRecordsCarryTheirWritersLoginAndStanding)
{
    ChatRoom& room = server.room(seed::FreeChannel);
    const Account& viewer = server.account(seed::Viewer);
    const Account& vip = server.account(seed::Vip);
    const Account& caster = server.account(server.channel(seed::FreeChannel).casterId);
    Visitor hostile(server, seed::Vip), host(server, caster.id);
    // Overlays a line or record with false claims: another user's id and idx, the caster's
    // nickname, a manager's standing and level 5.
    const auto claiming = [&](QVariantMap members) {
        members.insert({{"id", viewer.id},
                        {"idx", viewer.idx},
                        {"nickName", caster.nick},
                        {"caster", vip.id},
                        {"manager", true},
                        {"permission", 5}});
        return members;
    };
    // The hearts make a fan of the first level.
    const Deal deal = server.state().transfer(server.account(vip.id), server.account(caster.id), 10,
                                              &server.channel(seed::FreeChannel));
    // What the server should put in place of the claims, taken from the accounts and the room. The
    // 10 hearts above account for permission 1.
    const QVariantMap vouched{{"id", vip.id},        {"idx", vip.idx},   {"nickName", vip.nick},
                              {"caster", caster.id}, {"manager", false}, {"permission", 1}};
    // Reduces a record to the members named in vouched, so that others, such as mute or action, do
    // not disturb the comparison.
    const auto standing = [&vouched](const QVariant& record) {
        QVariantMap members;
        for (const QString& name : vouched.keys())
            members.insert(name, record.toMap().value(name));
        return members;
    };

    hostile.call("addMessage", {seed::FreeChannel, claiming({{"action", "pay"}, {"dealIdx", deal.idx}, {"pay", 10}})});
    hostile.list.setValue(vip.id, claiming({{"action", "add"}, {"mute", false}}));
    const QVariantMap entered{{"action", "info"}, {"msgcode", "vipIn"}, {"idx", viewer.idx}, {"nickName", viewer.nick}};
    host.call("addMessage", {seed::FreeChannel, entered});
    // The record and the lines travel by different ways, so both are awaited before either is
    // examined.
    ASSERT_EVENTUALLY(room.list.data()[vip.id].toMap()["action"] == "add" && room.lines().size() == 2);

    EXPECT_EQ(standing(room.lines()[0]), vouched);
    EXPECT_EQ(standing(room.list.data()[vip.id]), vouched);
    EXPECT_EQ(room.list.data()[vip.id].toMap()["mute"], false);
    // The writer is told what was stored in place of its claims.
    EXPECT_EVENTUALLY(standing(hostile.list.value(vip.id)) == vouched);
    // An announcement is about whom it names.
    EXPECT_EQ(room.lines()[1]["id"], caster.id);
    // The id is the host's, who wrote the line, while idx and nickName stay those of the viewer
    // being announced.
    EXPECT_EQ(room.lines()[1]["idx"], viewer.idx);
    EXPECT_EQ(room.lines()[1]["nickName"], viewer.nick);

    // An appointment is the API's, whatever the caster writes.
    host.list.setValue(vip.id, claiming({{"action", "manager"}}));
    // The action itself is stored, but the claimed manager and permission are not.
    ASSERT_EVENTUALLY(room.list.data()[vip.id].toMap()["action"] == "manager");
    EXPECT_EQ(standing(room.list.data()[vip.id]), vouched);
    server.state().setManager(caster.id, vip.id);
    server.state().setFanLevel(caster.id, vip.id, 3);
    // Now the claims understate: the state says manager and level 3, the host writes false and 1,
    // and the stored record follows the state.
    host.list.setValue(vip.id, QVariantMap{{"action", "manager"}, {"manager", false}, {"permission", 1}});
    ASSERT_EVENTUALLY(room.list.data()[vip.id].toMap()["manager"] == true);
    EXPECT_EQ(room.list.data()[vip.id].toMap()["permission"], 3);
}

TEST_F(Chat, DeliversAStormInOrderAndStaysBounded)
{
    ChatRoom& room = server.room(seed::FreeChannel);
    for (int i = 0; i < 2000; ++i)
        room.join("user" + QString::number(i));
    // Enters after the 2000 joins and before the first line, so its list holds 2001 users and all
    // 5000 lines are new to it.
    const Visitor visitor(server, seed::Viewer);
    for (int i = 0; i < 5000; ++i)
        room.say("user" + QString::number(i % 2000), "안녕하세요");

    ASSERT_EVENTUALLY(visitor.numbers.size() == 5000);
    // Sorted alone would allow repeats and gaps; together with the count of 5000 it shows that the
    // storm came in order.
    EXPECT_TRUE(std::ranges::is_sorted(visitor.numbers));
    EXPECT_EQ(visitor.list.data().size(), 2001);
    // Old lines leave the chat object, which keeps at most 200 slots however many lines were said.
    EXPECT_LE(visitor.chat.data().size(), 200);
}

TEST_F(Feeds, TheMediaServerComesBackAtItsAddress)
{
    server.startMedia();
    // Copied before the kill, so that the last connection proves the address has not changed.
    const QString address = server.addresses().media;
    Client before(address);
    server.freeze(Server::Media);
    server.resume(Server::Media);
    // A freeze alone keeps the connection: the same client gets its answer after the resume.
    EXPECT_TRUE(before.call("createStream", {}).isValid());

    server.freeze(Server::Media);
    server.kill(Server::Media);
    ASSERT_EVENTUALLY(!before.connection.isConnected());
    // After a kill, resume() brings the server back for new connections, though the old client
    // stays cut off.
    server.resume(Server::Media);
    EXPECT_TRUE(Client(address).connection.isConnected());
}

TEST_F(Feeds, PlayAtOnceInTheAnnouncedCodecAndLoop)
{
    server.feed({seed::BarsChannel, seed::PortraitChannel});
    for (const auto& [code, codec] : {std::pair(seed::BarsChannel, 7), std::pair(seed::PortraitChannel, 2)}) {
        const QVariantMap record = server.records().channel(server.channel(code));
        Client viewer(record["casterRtmpServer"].toString());
        // Declared before the stream, whose handler writes to these by reference, so they outlive
        // it.
        int videoCodec = 0;
        quint32 position = 0;
        rtmp::Stream stream(viewer.connection);
        QObject::connect(&stream, &rtmp::Stream::statusReceived,
                         [&](const QString& status) { viewer.statuses.append(status); });
        QObject::connect(&stream, &rtmp::Stream::mediaReceived, [&](const rtmp::MediaPacket& packet) {
            position = packet.timestamp;
            // The low four bits of the first byte of an FLV video body are the codec id: 0x17
            // gives 7, 0x22 gives 2.
            if (packet.type == rtmp::MediaPacket::Type::Video)
                videoCodec = packet.body.front() & 0x0f;
        });
        stream.play(record["casterStream"].toString());
        // Requires the right codec and a timestamp beyond 8500 milliseconds, so a feed that stops
        // early fails.
        ASSERT_EVENTUALLY(videoCodec == codec && position > 8500);

        server.stopFeed(code);
        ASSERT_EVENTUALLY(viewer.statuses.contains("NetStream.Play.UnpublishNotify"));
    }
}

} // namespace
} // namespace pavilo::test
