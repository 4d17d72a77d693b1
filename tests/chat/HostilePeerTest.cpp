/*
 * Puts a bare connection that writes arbitrary records and lines into a room beside ordinary
 * clients, and checks what the server refuses and what the clients make of data that reaches them
 * anyway. An Intruder logs in, asks for admission, opens the room's two shared objects and
 * registers, all in its constructor; the test then writes slots or says lines through it. Several
 * tests try a line through the server first and then place it in the room directly, so that both
 * sides are covered. Nothing arrives at once, so tests wait for a refusal count, a changed slot or
 * a closing line before they assert that something did not happen.
 */
#include "Participant.h"

#include "chat/ChattingUserPopup.h"
#include "chat/MemberKickOutPopUp.h"
#include "devserver/RtmpServer.h"
#include "model/GlobalVars.h"
#include "rtmp/Connection.h"
#include "rtmp/Limits.h"
#include "rtmp/SharedObject.h"
#include "services/APIManager.h"

#include <array>
#include <functional>
#include <list>
#include <span>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

/// A logged-in user whose program writes whatever it likes.
struct Intruder {
    /// Registers with \a record, and the id if it is an object, unless the server refuses the room. Registers
    /// nothing without a record.
    Intruder(DevServer& server, const QString& id, const QString& code, QVariant record = QVariantMap())
        : code(code)
        , chat(connection, code + u"_pavilo_chat"_s)
        , list(connection, code + u"_pavilo_list"_s)
    {
        // The handler captures this, so an Intruder must stay at its address while it lives. Tests
        // with several keep them in a std::list, which doesn't move its elements as it grows.
        for (rtmp::SharedObject* object : {&chat, &list})
            QObject::connect(object, &rtmp::SharedObject::synchronised, object, [this] { ++heard; });
        // The context goes with this frame: the server may close the connection at any time later.
        QObject context;
        bool opened = false;
        // Any status ends the wait, a rejection too. Whether the room takes the user is decided by
        // the call after it.
        QObject::connect(&connection, &rtmp::Connection::statusReceived, &context, [&opened] { opened = true; });
        connection.open(server.addresses().chat, {id, server.logIn(id)});
        EXPECT_EVENTUALLY(opened);
        // Admission comes before opening and registering. After a refusal the constructor returns
        // with both objects unopened and both flags false, and a test may still try the later
        // steps by hand.
        admitted = call(u"initSharedObject"_s, {code, chat.name(), QString()}).has_value();
        if (!admitted)
            return;
        chat.open();
        list.open();
        // Only a map gets the login's id, which replaces any id it came with. A list, a string or
        // a number goes to the server as it is, and an invalid variant skips the registration.
        if (record.typeId() == QMetaType::QVariantMap) {
            QVariantMap members = record.toMap();
            members.insert(u"id"_s, id);
            record = members;
        }
        if (record.isValid())
            registered = call(u"addClient"_s, {code, list.name(), record}).has_value();
        // The last comparison works both ways: a registered user has to appear in the list, and a
        // refused one has to be absent from it.
        EXPECT_EVENTUALLY(list.isOpen() && chat.isOpen() && list.data().contains(id) == registered);
    }

    /// Waits for the answer, and returns nothing for a refusal.
    std::optional<QVariant> call(const QString& name, const QVariantList& arguments)
    {
        QObject context;
        bool answered = false;
        // Stays empty on a refusal. An accepted call holds a value even if the answer itself is
        // null, so has_value tells acceptance and not content.
        std::optional<QVariant> result;
        connection.call(name, arguments,
                        {&context,
                         [&](const QVariant& value) {
                             answered = true;
                             result = value;
                         },
                         [&](const QVariant&) { answered = true; }});
        EXPECT_EVENTUALLY(answered);
        return result;
    }
    /// Whether the server took the line.
    bool say(const QVariantMap& line) { return call(u"addMessage"_s, {code, line}).has_value(); }

    QString code;
    rtmp::Connection connection;
    rtmp::SharedObject chat;
    rtmp::SharedObject list;
    bool admitted = false;
    bool registered = false;
    int heard = 0; ///< Messages of either object.
};

QVariantMap info(const QString& msgcode, QVariantMap members = {})
{
    // Inserted last, so action and msgcode replace any that the caller passed among the members.
    members.insert({{u"action"_s, u"info"_s}, {u"msgcode"_s, msgcode}});
    return members;
}

class HostilePeer : public ChatTest {
protected:
    // Reduces a picture's address to its bare name, so that a path ending in FanLevel0.png gives
    // FanLevel0.
    static QString nameOf(const QUrl& picture) { return picture.fileName().section(u'.', 0, 0); }

    /// The nick and the level badge that the client's viewer list shows for the user.
    static QStringList listed(Participant& observer, const QString& id)
    {
        const ViewerListModel& viewers = *observer.chat->viewers();
        // Relies on viewerIds having the order of the model's rows. For a user who isn't listed,
        // indexOf gives -1 and there is no such row to read.
        const QModelIndex row = viewers.index(int(observer.viewerIds().indexOf(id)));
        return {row.data(ViewerListModel::UserNick).toString(), nameOf(row.data(ViewerListModel::LevelBadge).toUrl())};
    }

    /// The same beside a line.
    static QStringList said(Participant& observer, const QString& text)
    {
        // The wait has to come first, since the iterator found below is dereferenced without a
        // check. The search takes the first row with this text, so callers use a text that occurs
        // once.
        observer.awaitLine(text);
        const auto& rows = observer.chat->lines()->rows();
        const LineRow& row = *std::ranges::find(rows, text, &LineRow::text);
        return {row.look.userNick, nameOf(row.look.levelBadge)};
    }

    /// How many lines each observer shows, once all that came before is shown.
    QList<qsizetype> mark(std::span<Participant* const> observers)
    {
        // This line is itself counted, so lines().mid(count) begins with whatever comes after it.
        // The counts follow the order of the observers, and callers index both with the same
        // number.
        room.say(seed::Viewer2, u"시작"_s);
        QList<qsizetype> shown;
        for (Participant* each : observers) {
            each->awaitLine(u"시작"_s);
            shown.append(each->lines().size());
        }
        return shown;
    }

    /// What the per-user menu on the user's row offers.
    QStringList offered(Participant& moderator, const QString& id)
    {
        Services& services = moderator.client.services();
        ChattingUserPopup menu(services);
        // The first argument is true if the moderator is the channel's caster, which decides what
        // the menu offers. The user must be in the moderator's viewer list, as the result of find
        // is dereferenced.
        menu.open(services.holders.login_data->id == server.channel(code).casterId,
                  *moderator.chat->viewers()->find(id), {});
        QStringList items{menu.userLevel(), menu.managerItem(), menu.muteItem(), menu.kickoutItem()};
        // An item that isn't offered comes back as an empty string. Dropping those lets a test
        // compare just the entries that can be chosen.
        items.removeAll(QString());
        return items;
    }
};

TEST_F(HostilePeer, CannotTurnTheRoomsModerationOnOthers)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code),
        manager(server, seed::Manager, code);
    for (Participant* each : {&caster, &viewer, &manager})
        each->join();
    Intruder vip(server, seed::Vip, code);
    // Taken after the intruder has registered, so that the difference counts the three writes
    // below alone. Both objects are added up because two writes go to the list and one to the
    // chat.
    const int refusals = room.list.refusals() + room.chat.refusals();

    vip.list.setValue(seed::Manager, QVariantMap{{u"action"_s, u"userFlick"_s}});
    vip.list.setValue(seed::Viewer, QVariantMap{{u"action"_s, u"kickOut"_s}});
    // One more than the largest signed 32-bit number, in the slot's name and in lastChatId. A
    // client that believed it would see a huge gap and ask for the missing lines, which is why
    // getMessage must stay at 0.
    vip.chat.setValue(u"chatData2147483648"_s, QVariantMap{{u"action"_s, u"msg"_s}, {u"lastChatId"_s, 2147483648.0}});
    // Waiting for all three refusals proves that the server has dealt with the writes. Without it
    // the checks for no kicks and no closes could pass merely because nothing had arrived yet.
    ASSERT_EVENTUALLY(room.list.refusals() + room.chat.refusals() == refusals + 3);
    for (Participant* each : {&caster, &viewer, &manager})
        each->catchUp();

    EXPECT_THAT(caster.kicks, IsEmpty());
    EXPECT_EQ(server.http().count(u"block"_s), 0);
    EXPECT_EQ(server.chat().count(u"getMessage"_s), 0);
    EXPECT_THAT(viewer.closes, IsEmpty());
    EXPECT_THAT(manager.closes, IsEmpty());
    EXPECT_FALSE(server.channel(code).banned.contains(server.account(seed::Viewer).idx));
}

QVariantMap heartLine(const devserver::Deal& deal, QVariantMap members = {})
{
    // Describes an honest line for the deal. The members go in last and win, so a test can bend
    // one value, such as pay 1000 on a deal of 10, and keep the rest true.
    QVariantMap line{{u"action"_s, u"pay"_s},
                     {u"dealIdx"_s, deal.idx},
                     {u"pay"_s, deal.hearts},
                     {u"sponType"_s, 0},
                     {u"sphYN"_s, u"N"_s}};
    line.insert(members);
    return line;
}

TEST_F(HostilePeer, AHeartLineTellsOnlyOfHeartsGivenHereOnce)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    // A viewer shows a heart line at once, the caster after its check.
    std::array observers{&viewer, &caster};
    for (Participant* each : observers)
        each->join();
    Intruder vip(server, seed::Vip, code);
    const QList<qsizetype> before = mark(observers);
    devserver::State& state = server.state();
    devserver::Account& host = server.account(seed::Caster);
    devserver::Account& giver = server.account(seed::Vip);
    // Four real transfers that differ in one respect each: the sender's own in this channel,
    // another giver's, one in a different channel, and one tied to no channel. Only the first may
    // be told here.
    const devserver::Deal own = state.transfer(giver, host, 10, &server.channel(code));
    const devserver::Deal victims = state.transfer(server.account(seed::Viewer), host, 20, &server.channel(code));
    const devserver::Deal earlier =
        state.transfer(giver, host, 30, &state.addChannel({.casterId = seed::Caster, .title = u"지난 방송"_s}));
    const devserver::Deal gift = state.transfer(giver, host, 40);

    const std::pair<const char*, QVariantMap> forgeries[] = {
        {"no deal at all", {{u"action"_s, u"pay"_s}, {u"pay"_s, 500}}},
        {"a deal that never was", heartLine({.idx = u"77"_s, .hearts = 500})},
        {"another's deal", heartLine(victims)},
        {"more than was given", heartLine(own, {{u"pay"_s, 1000}})},
        {"a part of a heart", heartLine(own, {{u"pay"_s, 9.6}})},
        {"a deal in another broadcast", heartLine(earlier)},
        {"a gift", heartLine(gift)},
    };
    for (const auto& [forgery, line] : forgeries)
        EXPECT_FALSE(vip.say(line)) << forgery;
    // As a server would pass it on that rounds the amount to the deal's: no client cuts it to 9.
    QVariantMap rounded = heartLine(own, {{u"pay"_s, 9.6}});
    // Placed in the room directly, so the clients do receive 9.6. Rounding would make it the
    // deal's 10 and truncation 9, but neither may be shown: the expectations below allow a single
    // heart line, the accepted one.
    rounded.insert(room.vouchedFor(seed::Vip));
    room.addLine(rounded);
    // The Y sets this line apart from the others, which carry N. Finding it in the observers'
    // hearts shows that they took this one and not the rounded line.
    EXPECT_TRUE(vip.say(heartLine(own, {{u"sphYN"_s, u"Y"_s}})));
    // The deal is real and the amount is right, but a deal can be told only once, so the same line
    // is now refused.
    EXPECT_FALSE(vip.say(heartLine(own))) << "told twice";
    room.say(seed::Viewer2, u"끝"_s);

    const QString told = nick(seed::Vip) + u"님께서 10개를 후원 하셨습니다."_s;
    for (qsizetype each = 0; each < std::ssize(observers); ++each) {
        Participant& observer = *observers[each];
        observer.awaitLine(u"끝"_s);
        observer.awaitLine(told);
        // Only what follows the mark is searched, and the list must hold the one line exactly, so
        // both a forged amount and a repetition would fail here.
        EXPECT_EQ(observer.lines().mid(before[each]).filter(u"후원"_s), QStringList{told});
        ASSERT_EQ(observer.hearts.size(), 1);
        EXPECT_EQ(observer.hearts[0].sphYN, u"Y"_s);
    }
    // Two clients show the line but just one check is made, the caster's. The 9.6 line must not
    // cause a second.
    EXPECT_EQ(server.http().count(u"checkValidDeal"_s), 1);
    EXPECT_THAT(caster.kicks, IsEmpty());
}

TEST_F(HostilePeer, AForgedHeartLineGetsItsSenderKickedOut)
{
    Participant caster(server, seed::Caster, code);
    caster.join();
    Intruder vip(server, seed::Vip, code);
    devserver::Account& victim = server.account(seed::Viewer);
    devserver::Account& host = server.account(seed::Caster);
    const devserver::Deal victims = server.state().transfer(victim, host, 10, &server.channel(code));
    const devserver::Deal own = server.state().transfer(server.account(seed::Vip), host, 10, &server.channel(code));

    // Each in the name of the victim, who must never be the one kicked out.
    const std::pair<const char*, QVariantMap> lines[] = {
        {"a deal that never was", {{u"dealIdx"_s, u"77"_s}, {u"pay"_s, 500}}},
        {"no deal at all", {{u"pay"_s, 500}}},
        {"another's deal", {{u"dealIdx"_s, victims.idx}, {u"pay"_s, 10}}},
        {"more than was given", {{u"dealIdx"_s, own.idx}, {u"pay"_s, 1000}}},
    };
    // Copied by value, as each line is extended twice: first with the victim's identity for the
    // intruder's own attempt, then with the server's stamp.
    for (auto [forgery, line] : lines) {
        // Emptied for each case, so that a size of 1 and the first entry refer to this line and
        // not to the one before.
        caster.kicks.clear();
        line.insert(
            {{u"action"_s, u"pay"_s}, {u"id"_s, victim.id}, {u"idx"_s, victim.idx}, {u"nickName"_s, victim.nick}});
        EXPECT_FALSE(vip.say(line)) << forgery;
        // As a server would pass it on that names the sender but vouches for no deal.
        line.insert(room.vouchedFor(seed::Vip));
        room.addLine(line);
        ASSERT_EVENTUALLY(caster.kicks.size() == 1) << forgery;
        EXPECT_EQ(server.http().last(u"checkValidDeal"_s).param("fromUserId"), seed::Vip) << forgery;
        EXPECT_EQ(caster.kicks[0].first.id, seed::Vip) << forgery;
        EXPECT_EQ(caster.kicks[0].first.idx, server.account(seed::Vip).idx) << forgery;
        EXPECT_EQ(caster.kicks[0].second, KickType::HeartBan) << forgery;
    }
    // One check for each of the four lines, including the one without a deal: a missing number is
    // put to the server like a wrong one.
    EXPECT_EQ(server.http().count(u"checkValidDeal"_s), 4);
    EXPECT_THAT(caster.hearts, IsEmpty());
}

TEST_F(HostilePeer, CannotClaimAStandingThatTheServerHasNotGranted)
{
    server.channel(code).type = u"fan"_s;
    server.channel(code).fanLevel = 2;
    // The viewer is raised to the room's level because the caster's client puts out whoever enters
    // below it, and this participant has to stay and observe.
    server.state().setFanLevel(seed::Caster, seed::Viewer, 2);
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code),
        manager(server, seed::Manager, code);
    for (Participant* each : {&caster, &viewer, &manager})
        each->join();

    // What a user registers with, or writes into their own slot later, on top of an honest record; and says with a
    // line.
    const struct {
        QString id;
        QVariantMap claims;
        bool later;
    } cases[] = {
        {seed::Vip, {{u"caster"_s, seed::Vip}}, false},
        {seed::Viewer2, {{u"manager"_s, true}}, false},
        {u"nabi"_s, {{u"permission"_s, 5}}, false},
        {u"ssal"_s, {{u"nickName"_s, nick(seed::Caster)}}, false},
        {u"coffee2"_s,
         {{u"action"_s, u"manager"_s}, {u"caster"_s, u"coffee2"_s}, {u"manager"_s, true}, {u"permission"_s, 5}},
         true},
    };
    std::list<Intruder> intruders;
    for (const auto& [id, claims, later] : cases) {
        QVariantMap record{{u"action"_s, u"add"_s}, {u"mute"_s, false}};
        if (!later)
            record.insert(claims);
        Intruder& intruder = intruders.emplace_back(server, id, code, record);
        if (later) {
            record.insert(claims);
            intruder.list.setValue(id, record);
            // The slot's action turns from add to manager only if the server takes the write. The
            // server may take it and still not grant the claims, which is what the rest of the
            // test looks at.
            ASSERT_EVENTUALLY(room.list.data()[id].toMap()[u"action"_s] == claims[u"action"_s]);
        }
        QVariantMap line = claims;
        line.insert({{u"action"_s, u"msg"_s}, {u"msg"_s, u"저는 "_s + id}});
        // The answer isn't awaited. The claims travel with the text as well, and said() later
        // waits for the line and reads the nick and badge shown beside it.
        intruder.connection.call(u"addMessage"_s, {code, line});
    }
    for (Participant* each : {&caster, &viewer, &manager})
        each->catchUp();

    // The caster may also appoint a manager, while a manager may only mute and kick out. A claimed
    // standing that was believed would change these entries.
    const QStringList fromTheCaster{u"일반"_s, u"매니저 임명"_s, u"벙어리 부여(5분)"_s, u"강제 퇴장"_s};
    const QStringList fromAManager{u"일반"_s, u"벙어리 부여(5분)"_s, u"강제 퇴장"_s};
    for (const auto& [id, claims, later] : cases) {
        SCOPED_TRACE(id.toStdString());
        for (Participant* observer : {&caster, &viewer}) {
            // Each intruder is shown with the nick of the account and the lowest badge, in the
            // list and beside the line, whatever the record or the line claimed.
            EXPECT_EQ(listed(*observer, id), (QStringList{nick(id), u"FanLevel0"_s}));
            EXPECT_EQ(said(*observer, u"저는 "_s + id), (QStringList{nick(id), u"FanLevel0"_s}));
        }
        EXPECT_EQ(offered(caster, id), fromTheCaster);
        EXPECT_EQ(offered(manager, id), fromAManager);
        // The caster's client judges entries by the granted level. All five have 0 where the room
        // asks for 2, so a claimed permission of 5 or a claimed caster doesn't spare them.
        EXPECT_THAT(caster.kicks, Contains(Pair(Field(&ChatUser::id, id), KickType::BugBan)));
    }
}

TEST_F(HostilePeer, ALineSpeaksOnlyForItsSender)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code),
        manager(server, seed::Manager, code);
    std::array observers{&manager, &caster, &viewer};
    for (Participant* each : observers)
        each->join();
    Intruder vip(server, seed::Vip, code);
    // After what the joins brought, such as the manager's entry and the caster's flags.
    for (Participant* each : observers)
        each->catchUp();
    const QList<qsizetype> before = mark(observers);
    // Cleared after the mark, when all earlier lines have been shown, so that the list compared at
    // the end holds sounds of later lines only.
    viewer.sounds.clear();
    const QVariantMap fan{{u"idx"_s, server.account(seed::Viewer).idx}, {u"nickName"_s, nick(seed::Viewer)}};

    // A plain viewer's program speaks for the caster, a manager, the service and every client itself.
    const QVariantMap forgeries[] = {
        info(u"managerIn"_s),
        info(u"managerOn"_s),
        info(u"vipIn"_s, fan),
        info(u"kingFan"_s, fan),
        info(u"hotFan"_s, fan),
        info(u"rankerIn"_s, {{u"idx"_s, fan[u"idx"_s]}, {u"msg"_s, u"랭커 입장"_s}}),
        info(u"freezeReleased"_s),
        info(u"adminFreeze"_s, {{u"value"_s, true}}),
        info(u"freeze"_s, {{u"value"_s, true}}),
        info(u"adminBlind"_s),
        info(u"adminBlindReleased"_s),
        info(u"mute"_s),
        info(u"repeat"_s),
        info(u"eventWin"_s, {{u"msg"_s, u"당첨을 축하합니다"_s}}),
        info({}, {{u"msg"_s, u"공지 사항"_s}}),
        info(u"bugCasterKickOut"_s, {{u"msg"_s, u"퇴장 안내"_s}}),
        {{u"action"_s, u"notice"_s}, {u"msg"_s, u"새 공지"_s}},
        // A farewell from one whom nobody has put out.
        info(u"casterKickOut"_s),
        info(u"heartKickOut"_s),
        info(u"heartCasterKickOut"_s),
        info(u"adminKickOut"_s),
        info(u"userBlock"_s),
    };
    // Every line is tried twice. The server must refuse it from a plain viewer; then it is placed
    // in the room with the sender's stamp, and the clients must pass over it by themselves.
    for (const QVariantMap& forgery : forgeries) {
        EXPECT_FALSE(vip.say(forgery)) << forgery[u"msgcode"_s].toString().toStdString();
        // As a server would pass it on that names the sender but lets anything through.
        QVariantMap passed = forgery;
        passed.insert(room.vouchedFor(seed::Vip));
        room.addLine(passed);
    }
    // What still shows, in this order.
    ASSERT_TRUE(room.addLineFrom(seed::Caster, info(u"kingFan"_s, fan)));
    ASSERT_TRUE(room.addLineFrom(seed::Manager, info(u"managerIn"_s)));
    ASSERT_TRUE(room.addLineFrom(seed::Admin, info({}, {{u"msg"_s, u"점검 안내"_s}})));
    EXPECT_TRUE(vip.say(info(u"recommend"_s)));
    EXPECT_TRUE(vip.say(room.textLine(seed::Vip, u"끝"_s)));
    const QStringList shown{u"팬클럽 회장님 %1님께서 입장 하셨습니다."_s.arg(nick(seed::Viewer)),
                            u"%1 매니저 님께서 입장 하셨습니다."_s.arg(nick(seed::Manager)), u"점검 안내"_s,
                            u"%1님께서 추천 하셨습니다!"_s.arg(nick(seed::Vip)), u"끝"_s};
    for (qsizetype each = 0; each < std::ssize(observers); ++each) {
        observers[each]->awaitLine(u"끝"_s);
        // Equality over everything after the mark leaves no room for a forged line anywhere
        // between, and fixes the order as well.
        EXPECT_EQ(observers[each]->lines().mid(before[each]), shown);
    }
    // Five lines give four sounds. The operator's notice is recorded with an empty name, and the
    // closing text line leaves no entry.
    EXPECT_THAT(viewer.sounds, ElementsAre(u"kingFan"_s, u"managerIn"_s, QString(), u"recommend"_s));
}

TEST_F(HostilePeer, ABannedUserIsNeitherHeardNorListedAgain)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    caster.join();
    viewer.join();
    // Built inside the optional, as the object can't be moved, so that the test can end this first
    // visit with reset before the same account comes back.
    std::optional<Intruder> vip(std::in_place, server, seed::Vip, code);
    caster.chat->kickout();
    caster.client.awaitPopup<MemberKickOutPopUp>().kick(seed::Vip);
    // A kick-out replaces the whole record with just the action. The id, nick and level are gone,
    // which is the state the next steps must leave untouched.
    ASSERT_EVENTUALLY(room.list.data()[seed::Vip] == QVariantMap{{u"action"_s, u"kickOut"_s}});
    const QVariant kicked = room.list.data()[seed::Vip];
    const int refusals = room.list.refusals();

    // Its program writes its record back and goes on talking.
    vip->list.setValue(seed::Vip, room.userRecord(seed::Vip));
    ASSERT_EVENTUALLY(room.list.refusals() == refusals + 1);
    EXPECT_EQ(room.list.data()[seed::Vip], kicked);
    EXPECT_FALSE(vip->say(room.textLine(seed::Vip, u"아직 있어요"_s)));
    EXPECT_FALSE(vip->call(u"getMessage"_s, {code, 1}));
    // Its farewell is the last that the room hears of it, and then the server hangs up.
    EXPECT_TRUE(vip->say(info(u"casterKickOut"_s)));
    vip->list.remove(seed::Vip);
    ASSERT_EVENTUALLY(!vip->connection.isConnected());
    EXPECT_FALSE(room.list.data().contains(seed::Vip));

    // Nor does it come back.
    vip.reset();
    Intruder again(server, seed::Vip, code);
    // The constructor stops at the refused admission, so registering, opening the list and talking
    // are tried by hand below. Each must fail on its own and not only because an earlier step was
    // skipped.
    EXPECT_FALSE(again.admitted);
    EXPECT_FALSE(again.call(u"addClient"_s, {code, again.list.name(), QVariantMap{{u"id"_s, seed::Vip}}}));
    again.list.open();
    EXPECT_FALSE(again.say(room.textLine(seed::Vip, u"다시 왔어요"_s)));
    // Opening the list returns nothing to look at, so the server's subscribers are read instead. A
    // banned user among them would go on hearing who is in the room.
    EXPECT_THAT(room.list.subscribers(), Not(Contains(Field(&devserver::Peer::userId, seed::Vip))));

    room.say(seed::Viewer, u"안녕히"_s);
    for (Participant* each : {&caster, &viewer}) {
        each->awaitLine(u"안녕히"_s);
        EXPECT_THAT(each->viewerIds(), Not(Contains(seed::Vip)));
        EXPECT_EQ(each->lines().filter(u"있어요"_s), QStringList());
        EXPECT_EQ(each->lines().filter(u"왔어요"_s), QStringList());
        EXPECT_TRUE(each->lines().contains(u"%1님께서 강제 퇴장 당하셨습니다."_s.arg(nick(seed::Vip))));
    }
}

TEST_F(HostilePeer, WhateverPutsAUserOutTheSlotStaysAsWrittenAndTheRoomFallsSilent)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code),
        manager(server, seed::Manager, code);
    const std::array observers{&caster, &viewer, &manager};
    for (Participant* each : observers)
        each->join();
    Intruder admin(server, seed::Admin, code);
    // Writes into another user's slot with the operator's rights. It refers to admin, which
    // therefore has to outlive the cases that use it.
    const auto operatorWrites = [&admin](const QString& id, const QString& action) {
        admin.list.setValue(id, QVariantMap{{u"action"_s, action}});
    };
    const struct {
        const char* how;
        QString id;
        // Carries out the put-out for this case, by a client or by the operator's write. The loop
        // then waits until the slot holds nothing but the action named beside it.
        std::function<void()> putOut;
        QString action;
    } cases[] = {
        {"a manager's kick-out without a ban", seed::Vip, [&] { manager.chat->memberKickOut(seed::Vip); },
         u"kickOut"_s},
        {"a ban", seed::Viewer2,
         [&] {
             caster.chat->kickout();
             caster.client.awaitPopup<MemberKickOutPopUp>().kick(seed::Viewer2);
         },
         u"kickOut"_s},
        {"the operator's block", u"nabi"_s, [&] { operatorWrites(u"nabi"_s, u"userBlock"_s); }, u"userBlock"_s},
        {"the operator's flick", u"ssal"_s, [&] { operatorWrites(u"ssal"_s, u"userFlick"_s); }, u"userFlick"_s},
    };
    for (const auto& [how, id, putOut, action] : cases) {
        SCOPED_TRACE(how);
        Intruder intruder(server, id, code);
        for (Participant* each : observers)
            each->client.await([&] { return each->chat->viewers()->find(id) != nullptr; }, id);
        putOut();
        const QVariant written = QVariantMap{{u"action"_s, action}};
        ASSERT_EVENTUALLY(intruder.list.value(id) == written);
        // Reset once the intruder has seen its own put-out. From here on any synchronisation that
        // reaches it counts, and the room must send it none.
        intruder.heard = 0;
        const int refusals = room.list.refusals();

        // Its program registers afresh, writes its record back, subscribes again and talks on.
        EXPECT_FALSE(intruder.call(u"addClient"_s, {code, intruder.list.name(), room.userRecord(id)}));
        intruder.list.setValue(id, room.userRecord(id));
        for (rtmp::SharedObject* object : {&intruder.chat, &intruder.list}) {
            // Closing and opening again asks for a fresh subscription, which would bring a first
            // synchronisation and raise heard if the server granted it.
            object->close();
            object->open();
        }
        EXPECT_FALSE(intruder.say(room.textLine(id, u"아직 있어요"_s)));
        room.say(seed::Viewer, u"들리나요"_s);
        // Its answer comes after anything else that the server sent it.
        EXPECT_FALSE(intruder.call(u"getMessage"_s, {code, room.lines().back()[u"lastChatId"_s]}));
        EXPECT_EQ(intruder.heard, 0);
        // Only the slot write is counted here. The refused addClient, say and getMessage calls
        // come back as answers and don't raise this number.
        EXPECT_EQ(room.list.refusals(), refusals + 1);
        EXPECT_EQ(room.list.data()[id], written);
        for (Participant* each : observers) {
            each->awaitLine(u"들리나요"_s);
            EXPECT_EQ(each->chat->viewers()->find(id), nullptr);
            EXPECT_EQ(each->lines().filter(u"있어요"_s), QStringList());
        }

        // Its one write left ends the visit.
        intruder.list.remove(id);
        // The deletion is accepted even though every other write was refused, and the server
        // closes the connection after it. The next case then starts without this user.
        ASSERT_EVENTUALLY(!intruder.connection.isConnected());
        EXPECT_FALSE(room.list.data().contains(id));
    }
    for (Participant* each : observers)
        EXPECT_THAT(each->closes, IsEmpty());
}

TEST_F(HostilePeer, AFarewellIsSaidOnceAndOnlyByOneWhoIsPutOut)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    const std::array observers{&viewer, &caster};
    for (Participant* each : observers)
        each->join();
    Intruder admin(server, seed::Admin, code);
    const struct {
        QString id;
        QString action;
        // Empty if the operator writes the action into the slot, so it is dereferenced only in the
        // branch that has tested it.
        std::optional<KickType> kick; ///< By the caster's client; otherwise by the operator.
        QString told;                 ///< What the room reads of the farewell, if there is one.
    } cases[] = {
        {seed::Vip, u"kickOut"_s, KickType::Ban, u"%1님께서 강제 퇴장 당하셨습니다."_s},
        {seed::Viewer2, u"heartKickOut"_s, KickType::HeartBan, u"%1님께서 부정적인 접근으로 퇴장 당하셨습니다."_s},
        {u"nabi"_s, u"userBlock"_s, {}, u"%1님께서 관리자에 의해 블럭 당하셨습니다."_s},
        {u"ssal"_s, u"bugKickOut"_s, KickType::BugBan, {}},
    };
    std::list<Intruder> intruders;
    for (const auto& each : cases)
        intruders.emplace_back(server, each.id, code);
    for (Participant* each : observers)
        each->catchUp();
    // Taken once, before the first case. The farewells of all cases are therefore compared
    // together at the end, in the order in which the users were put out.
    const QList<qsizetype> before = mark(observers);
    viewer.sounds.clear();

    const QStringList farewells{u"casterKickOut"_s, u"heartKickOut"_s, u"heartCasterKickOut"_s, u"userBlock"_s,
                                u"adminKickOut"_s};
    QStringList told;
    auto intruder = intruders.begin();
    for (const auto& [id, action, kick, farewell] : cases) {
        SCOPED_TRACE(id.toStdString());
        // While they are here, it would be a lie in the moderator's or the operator's name.
        for (const QString& msgcode : farewells)
            EXPECT_FALSE(intruder->say(info(msgcode))) << msgcode.toStdString();
        // Either way the slot must end up with the action of the case. The wait below keeps the
        // farewells from being sent while the server still counts the user as present.
        if (kick)
            caster.chat->memberKickOut(id, *kick);
        else
            admin.list.setValue(id, QVariantMap{{u"action"_s, action}});
        ASSERT_EVENTUALLY(room.list.data()[id].toMap()[u"action"_s] == action);

        QStringList passed;
        // Ten attempts, five codes in two rounds, may yield one accepted farewell at most. The
        // second round shows that the right one isn't taken again, and a bugKickOut has none at
        // all.
        for (int round = 0; round < 2; ++round) {
            for (const QString& msgcode : farewells) {
                if (intruder->say(info(msgcode)))
                    passed.append(msgcode);
            }
        }
        EXPECT_EQ(passed.size(), farewell.isEmpty() ? 0 : 1) << passed.join(u' ').toStdString();
        // Another, or one that tells of another put-out, as a server that doesn't refuse would pass it on with the
        // sender's honest stamp.
        for (const QString& msgcode : farewells)
            room.addLine(info(msgcode, room.vouchedFor(id)));
        if (!farewell.isEmpty())
            told.append(farewell.arg(nick(id)));
        ++intruder;
    }
    room.say(seed::Manager, u"끝"_s);

    for (qsizetype each = 0; each < std::ssize(observers); ++each) {
        observers[each]->awaitLine(u"끝"_s);
        EXPECT_EQ(observers[each]->lines().mid(before[each]).filter(u"당하셨습니다"_s), told);
    }
    // Three sounds for four users, as the last one leaves without a farewell. The name follows the
    // farewell's code, so a kickOut slot goes with casterKickOut.
    EXPECT_THAT(viewer.sounds, ElementsAre(u"casterKickOut"_s, u"heartKickOut"_s, u"userBlock"_s));
}

TEST_F(HostilePeer, AFarewellThatWasMissedIsShownWhenItComesAgain)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    const std::array observers{&viewer, &caster};
    for (Participant* each : observers)
        each->join();
    Intruder vip(server, seed::Vip, code);
    caster.chat->memberKickOut(seed::Vip);
    for (Participant* each : observers)
        each->client.await([&] { return each->chat->viewers()->find(seed::Vip) == nullptr; }, seed::Vip);
    // The counts aren't needed here. The call makes sure that both observers have shown a line
    // before the next one is lost, so that the gap lies exactly at the farewell.
    mark(observers);
    viewer.sounds.clear();

    // Nobody hears it before the slot has gone, and the next line shows the gap.
    QVariantMap farewell = info(u"casterKickOut"_s);
    farewell.insert(room.vouchedFor(seed::Vip));
    // The line gets its place in the room, but the clients aren't told of it. They can notice only
    // when the next line arrives, by which time the slot is gone too.
    room.loseLine(farewell);
    vip.list.remove(seed::Vip);
    ASSERT_EVENTUALLY(!vip.connection.isConnected());
    room.say(seed::Viewer2, u"끝"_s);

    const QString told = u"%1님께서 강제 퇴장 당하셨습니다."_s.arg(nick(seed::Vip));
    for (Participant* each : observers) {
        each->awaitLine(told);
        each->catchUp();
        // Exactly one: the missed farewell is shown after it is fetched, although its sender is no
        // longer listed, and it isn't shown twice.
        EXPECT_EQ(each->lines().filter(u"당하셨습니다"_s), QStringList{told});
    }
    EXPECT_THAT(viewer.sounds, ElementsAre(u"casterKickOut"_s));
}

TEST_F(HostilePeer, WhoeverTalksIsListed)
{
    // A fan room, whose caster's client puts out whoever enters under the level.
    server.channel(code).type = u"fan"_s;
    server.channel(code).fanLevel = 2;
    server.state().setFanLevel(seed::Caster, seed::Viewer, 2);
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    const std::array observers{&caster, &viewer};
    for (Participant* each : observers)
        each->join();

    // Four registrations that aren't a record: a list around a valid map, a bare id, a number, and
    // none. The map inside the list is well formed, so the refusal must rest on the outer type.
    const std::pair<QString, QVariant> registrations[] = {
        {seed::Vip, QVariantList{QVariantMap{{u"id"_s, seed::Vip}, {u"action"_s, u"add"_s}}}},
        {seed::Viewer2, seed::Viewer2},
        {u"nabi"_s, 7},
        {u"ssal"_s, QVariant()}, // none at all
    };
    std::list<Intruder> intruders;
    for (const auto& [id, record] : registrations) {
        SCOPED_TRACE(id.toStdString());
        Intruder& intruder = intruders.emplace_back(server, id, code, record);
        EXPECT_FALSE(intruder.registered);
        EXPECT_FALSE(room.list.data().contains(id));
        // A user without a record would be missing from everyone's list, so the caster's client
        // could neither check the level nor offer a kick-out. The server therefore takes no line
        // from such a user.
        EXPECT_FALSE(intruder.say(room.textLine(id, u"저는 "_s + id)));
    }
    room.say(seed::Manager, u"끝"_s);

    for (Participant* each : observers) {
        each->awaitLine(u"끝"_s);
        EXPECT_EQ(each->lines().filter(u"저는"_s), QStringList());
        // The closing line was said in the manager's name through the fixture, which doesn't list
        // anyone. The two clients that joined are the whole list.
        EXPECT_THAT(each->viewerIds(), ElementsAre(seed::Caster, seed::Viewer));
        EXPECT_THAT(each->closes, IsEmpty());
    }
}

TEST_F(HostilePeer, NoManagerPutsOutAnother)
{
    server.state().setManager(seed::Caster, u"nabi"_s);
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code),
        manager(server, seed::Manager, code);
    for (Participant* each : {&caster, &viewer, &manager})
        each->join();
    Intruder other(server, u"nabi"_s, code);
    // Read after all have joined, so that the six refusals awaited below are the other manager's
    // four writes and the caster's two.
    const int refusals = room.list.refusals();

    const QVariantMap writes[] = {
        {{u"action"_s, u"kickOut"_s}},
        {{u"action"_s, u"bugKickOut"_s}},
        {{u"action"_s, u"heartKickOut"_s}},
        {{u"action"_s, u"userMute"_s}, {u"mute"_s, true}},
    };
    for (const QVariantMap& write : writes)
        other.list.setValue(seed::Manager, write);
    // Nor may the caster, whose menu offers neither.
    caster.chat->writeMute(seed::Manager, true);
    caster.chat->memberKickOut(seed::Manager);
    // All six have to be refused before the manager speaks. If one had been taken, the manager
    // would be muted or out, and the line below would not reach the others.
    ASSERT_EVENTUALLY(room.list.refusals() == refusals + 6);

    manager.chat->addMessage(u"아직 여기 있어요"_s);
    for (Participant* each : {&caster, &viewer}) {
        each->awaitLine(u"아직 여기 있어요"_s);
        EXPECT_TRUE(each->viewerIds().contains(seed::Manager));
        EXPECT_EQ(each->lines().filter(u"벙어리"_s), QStringList());
    }
    EXPECT_THAT(manager.closes, IsEmpty());
    // The mute flag still has the value from the registration, so neither the other manager's
    // write nor the caster's has touched it.
    EXPECT_EQ(room.list.data()[seed::Manager].toMap()[u"mute"_s], false);
}

/// What a viewer's own program can say, many times over, to make the room's messages too large.
class LongLines : public HostilePeer {
protected:
    /// So many MiB of it.
    QVariantMap line(double mebibytes)
    {
        // The text has three quarters as many characters as the asked size has bytes: 1 gives
        // 786,432 letters. The rest of the line comes on top of that.
        return room.textLine(seed::Vip, QString(qsizetype(mebibytes * rtmp::limits::MiB * 3 / 4), u'x'));
    }

    /// The caster's client goes on hearing the room and checking its hearts, and every client hears the room.
    void expectHeard(Participant& caster, std::span<Participant* const> others)
    {
        // Remembered because a test may call this more than once. Only the increase by one shows
        // that the caster's client has checked the new hearts.
        const qsizetype hearts = caster.hearts.size();
        room.sendHearts(seed::Viewer2, 10);
        room.say(seed::Viewer2, u"다들 들리세요?"_s);
        for (Participant* each : others)
            each->awaitLine(u"다들 들리세요?"_s);
        caster.awaitLine(u"다들 들리세요?"_s);
        // The caster's client reports hearts after the server's verdict, which can come later than
        // the text line, so this needs a wait of its own.
        ASSERT_EVENTUALLY(caster.hearts.size() == hearts + 1);
        for (Participant* each : others)
            EXPECT_THAT(each->viewerIds(), Contains(seed::Caster));
        EXPECT_THAT(caster.closes, IsEmpty());
    }

    /// Already in the room, which a newcomer then enters.
    Participant caster{server, seed::Caster, code};
    Participant newcomer{server, seed::Viewer, code};
};

TEST_F(LongLines, AreRefusedByTheServer)
{
    caster.join();
    Intruder vip(server, seed::Vip, code);
    // The longest line that can be typed, of the widest characters, is taken.
    EXPECT_TRUE(vip.say(room.textLine(seed::Vip, QString(32767, u'가'))));
    EXPECT_FALSE(vip.say(line(double(devserver::ChatRoom::LineBytes) / rtmp::limits::MiB)));
    // Thirteen lines, 43 MiB by their nominal size. Had the room kept them, the newcomer below
    // would have to receive them all when it joins.
    for (const double mebibytes : {1, 1, 1, 1, 1, 1, 1, 1, 7, 7, 7, 7, 7})
        EXPECT_FALSE(vip.say(line(mebibytes)));

    newcomer.join();
    expectHeard(caster, std::array{&newcomer});
}

// Each is as long as the server takes, and together they are more than one message can hold.
TEST_F(LongLines, AsManyOfTheLongestAsTheRoomKeepsLeaveANewcomerTheRoomsFlags)
{
    Intruder vip(server, seed::Vip, code);
    // Stays 1024 bytes under the limit to leave space for the line's other members. Each one has
    // to be accepted, or the room would not fill up as the test needs.
    const QVariantMap longest = line(double(devserver::ChatRoom::LineBytes - 1024) / rtmp::limits::MiB);
    for (int count = 0; count < 40; ++count)
        ASSERT_TRUE(vip.say(longest));
    // Set after the forty lines, so the flag competes with them for space in what a newcomer first
    // receives. It must get through even if not all the lines do.
    room.chat.set(u"adminFreeze"_s, QVariantMap{{u"action"_s, u"adminFreeze"_s}, {u"value"_s, true}});

    caster.join();
    newcomer.join();
    // The operator's freeze came in the newcomer's first synchronisation, so its send rules refuse the line.
    newcomer.chat->addMessage(u"얼었나요?"_s);
    newcomer.awaitLine(u"관리자에 의해 채팅창이 잠겨 있습니다."_s);
    // The freeze has to be lifted first, as the check below says a line and expects every client
    // to show it.
    room.chat.set(u"adminFreeze"_s, QVariantMap{{u"action"_s, u"adminFreeze"_s}, {u"value"_s, false}});
    expectHeard(caster, std::array{&newcomer});
    EXPECT_EQ(newcomer.lines().filter(u"얼었나요?"_s), QStringList());
}

TEST_F(LongLines, ThatAServerLetThroughArePassedOver)
{
    caster.join();
    Participant viewer(server, seed::Manager, code);
    viewer.join();
    // As a server would pass them on that takes any line: more than the caster's client could keep, and one longer
    // than a message may be. One at a time, as a server would not let its clients fall behind.
    QStringList told;
    for (const double mebibytes : {7, 7, 7, 7, 7, 9}) {
        const int number = room.addLine(line(mebibytes));
        // The line of 9 is too long for a message, so the clients are never told of its slot and
        // can't be expected to delete it. Only the five of 7 are remembered.
        if (mebibytes < 8)
            told.append(u"chatData%1"_s.arg(number));
        // Holds the number of the long line, so each round waits for a text of its own and can't
        // be satisfied by the one before.
        const QString after = u"%1번 뒤"_s.arg(number);
        room.say(seed::Viewer2, after);
        caster.awaitLine(after);
        viewer.awaitLine(after);
    }
    expectHeard(caster, std::array{&viewer});

    // Whose first synchronisation would be too long to send.
    newcomer.chat->attach();
    // The viewer list is an object apart from the lines, so the newcomer has to be listed even
    // though the chat holds more than a message can carry.
    ASSERT_EVENTUALLY(newcomer.viewerIds().contains(seed::Viewer));
    expectHeard(caster, std::array{&newcomer, &viewer});

    // The caster's client kept none of those that it was told of, but knows them, and in time deletes them too.
    while (room.lines().back()[u"lastChatId"_s].toInt() < 2 * caster.client.services().vars.chatKeepLimit)
        room.say(seed::Viewer2, u"보통 줄"_s);
    // Old lines are deleted as the numbers reach multiples of the limit. The loop above fills the
    // room up to twice the limit, which leaves these early slots behind the ones that are kept.
    EXPECT_EVENTUALLY(std::ranges::none_of(told, [&](const QString& slot) { return room.chat.data().contains(slot); }));
}

TEST_F(HostilePeer, AKickOutIsForOneWhoIsHere)
{
    server.state().setManager(seed::Caster, u"nabi"_s);
    Intruder moderator(server, u"nabi"_s, code);
    // The viewer named below hasn't joined yet, so the list has no slot for them and the kick-out
    // must be refused. If it were stored, it could meet the viewer on entry.
    const int refusals = room.list.refusals();
    moderator.list.setValue(seed::Viewer, QVariantMap{{u"action"_s, u"kickOut"_s}});
    ASSERT_EVENTUALLY(room.list.refusals() == refusals + 1);

    Participant viewer(server, seed::Viewer, code);
    viewer.join().catchUp();
    EXPECT_THAT(viewer.closes, IsEmpty());
    // The slot holds a full record with the viewer's own id and not a kick-out left over from
    // before.
    EXPECT_EQ(room.list.data()[seed::Viewer].toMap()[u"id"_s], seed::Viewer);
}

TEST_F(HostilePeer, OneWhoIsPutOutWritesNothingButTheOwnSlotsDeletion)
{
    server.state().setManager(seed::Caster, u"nabi"_s);
    Participant viewer(server, seed::Viewer, code), manager(server, seed::Manager, code);
    for (Participant* each : {&viewer, &manager})
        each->join();
    Intruder admin(server, seed::Admin, code);
    // A line by someone else, placed before the cases. It gives the put-out caster something to
    // delete, and it must still be there after both rounds.
    const QString line = u"chatData%1"_s.arg(room.addLine(room.textLine(seed::Viewer2, u"남을 줄"_s)));
    const struct {
        QString id;
        // Each case makes exactly two writes that its user was entitled to before the put-out. The
        // loop relies on that number when it waits for two more refusals.
        std::function<void(Intruder&)> writes;
    } cases[] = {
        {u"nabi"_s,
         [](Intruder& moderator) {
             moderator.list.setValue(seed::Viewer, QVariantMap{{u"action"_s, u"kickOut"_s}});
             moderator.list.setValue(seed::Viewer, QVariantMap{{u"action"_s, u"userMute"_s}, {u"mute"_s, true}});
         }},
        {seed::Caster,
         [&line](Intruder& caster) {
             caster.chat.setValue(u"freeze"_s, QVariantMap{{u"action"_s, u"freeze"_s}, {u"value"_s, true}});
             caster.chat.remove(line);
         }},
    };
    for (const auto& [id, writes] : cases) {
        SCOPED_TRACE(id.toStdString());
        // The caster's case connects with the caster's own account, which is why this test has no
        // participant for the caster.
        Intruder moderator(server, id, code);
        admin.list.setValue(id, QVariantMap{{u"action"_s, u"userBlock"_s}});
        ASSERT_EVENTUALLY(room.list.data()[id].toMap()[u"action"_s] == u"userBlock"_s);
        // Read before the writes, so that comparing it afterwards shows that neither the kick-out
        // nor the mute has reached the viewer.
        const QVariant record = room.list.data()[seed::Viewer];
        const int refusals = room.list.refusals() + room.chat.refusals();

        writes(moderator);
        ASSERT_EVENTUALLY(room.list.refusals() + room.chat.refusals() == refusals + 2);
        EXPECT_EQ(room.list.data()[seed::Viewer], record);
        EXPECT_FALSE(room.chat.data().contains(u"freeze"_s));
        EXPECT_TRUE(room.chat.data().contains(line));
        // Its farewell still ends the visit.
        moderator.list.remove(id);
        ASSERT_EVENTUALLY(!moderator.connection.isConnected());
    }
    room.say(seed::Viewer2, u"끝"_s);
    for (Participant* each : {&viewer, &manager}) {
        each->awaitLine(u"끝"_s);
        EXPECT_TRUE(each->viewerIds().contains(seed::Viewer));
        EXPECT_EQ(each->lines().filter(u"벙어리"_s), QStringList());
        EXPECT_THAT(each->closes, IsEmpty());
    }
    // Speaking is the last proof: had the freeze or the mute taken effect, the viewer's client or
    // the server would have held this line back.
    viewer.chat->addMessage(u"얼지 않았어요"_s);
    manager.awaitLine(u"얼지 않았어요"_s);
}

TEST_F(HostilePeer, ARecordLongerThanAnyHonestOneIsRefused)
{
    server.state().setManager(seed::Caster, u"nabi"_s);
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    for (Participant* each : {&caster, &viewer})
        each->join();
    Intruder moderator(server, u"nabi"_s, code);
    const auto padded = [](qsizetype bytes) {
        // With 0 bytes this is the honest record that the later cases register with; otherwise
        // userPage alone brings it to the given size.
        return QVariantMap{{u"action"_s, u"add"_s}, {u"mute"_s, false}, {u"userPage"_s, QString(bytes, u'x')}};
    };

    // Registered with, or written later over an honest record. The longest together are more than a client's copy of
    // the list holds.
    const qsizetype longest = qsizetype(7.5 * double(rtmp::limits::MiB));
    struct Case {
        qsizetype bytes;
        bool later;
    };
    // The limit is approached from both sides: 4096 bytes pass, and padding of exactly RecordBytes
    // is too much, as the other members come on top. Each size is tried at registration and as a
    // later write.
    QList<Case> cases{{4096, false},
                      {4096, true},
                      {devserver::ChatRoom::RecordBytes, false},
                      {devserver::ChatRoom::RecordBytes, true}};
    // Nine of 7.5 MiB are 67.5 MiB together. Odd numbers are written later and even ones
    // registered with, so both ways are tried at this size too.
    for (int each = 0; each < 9; ++each)
        cases.append({longest, each % 2 == 1});
    std::list<Intruder> intruders;
    QStringList present{seed::Caster, seed::Viewer, u"nabi"_s};
    for (qsizetype at = 0; at < cases.size(); ++at) {
        const auto [bytes, later] = cases[at];
        const QString id = u"long%1"_s.arg(at);
        SCOPED_TRACE(id.toStdString());
        const bool taken = bytes < devserver::ChatRoom::RecordBytes;
        Intruder& intruder = intruders.emplace_back(server, id, code, padded(later ? 0 : bytes));
        // Only an oversized registration fails. In the later cases the user registers with an
        // empty page and is in the room whatever happens to the second write.
        EXPECT_EQ(intruder.registered, taken || later);
        if (later) {
            const QVariant honest = room.list.data()[id];
            const int refusals = room.list.refusals();
            intruder.list.setValue(id, padded(bytes));
            // Either outcome ends the wait, a changed record or a counted refusal. The next line
            // then decides which of the two was right for this size.
            ASSERT_EVENTUALLY(room.list.data()[id] != honest || room.list.refusals() == refusals + 1);
            EXPECT_EQ(room.list.data()[id] == honest, !taken);
        }
        // A refused later write leaves the honest record in place, so that user stays listed. With
        // the three already here, the three small or later cases, four of the longest and the
        // newcomer, that makes eleven.
        if (taken || later)
            present.append(id);
    }
    // Joins last and so receives the whole list at once, while the others have followed it write
    // by write. All three must end up with the same users.
    Participant newcomer(server, seed::Viewer2, code);
    newcomer.join();
    present.append(seed::Viewer2);
    for (Participant* each : {&caster, &viewer, &newcomer}) {
        each->catchUp();
        EXPECT_THAT(each->viewerIds(), testing::UnorderedElementsAreArray(present));
        EXPECT_THAT(each->closes, IsEmpty());
    }

    // Nor may a moderator's write make a record long.
    const QVariant before = room.list.data()[seed::Viewer];
    const int refusals = room.list.refusals();
    // The action is one that a manager may write, but mute holds a map of 7.5 MiB where a flag
    // belongs. The viewer's record must stay as it was.
    moderator.list.setValue(seed::Viewer, QVariantMap{{u"action"_s, u"userMute"_s}, {u"mute"_s, padded(longest)}});
    ASSERT_EVENTUALLY(room.list.refusals() == refusals + 1);
    EXPECT_EQ(room.list.data()[seed::Viewer], before);
}

} // namespace
} // namespace pavilo::test
