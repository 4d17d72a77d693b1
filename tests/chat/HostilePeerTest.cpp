#include "Participant.h"

#include "chat/ChattingUserPopup.h"
#include "rtmp/Connection.h"
#include "rtmp/SharedObject.h"
#include "services/APIManager.h"

#include <list>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using testing::Contains;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

/// A logged-in user whose program writes whatever it likes.
struct Intruder {
    /// Registers with \a record and the id.
    Intruder(DevServer& server, const QString& id, const QString& code, QVariantMap record = {})
        : chat(connection, code + u"_pavilo_chat"_s)
        , list(connection, code + u"_pavilo_list"_s)
    {
        bool opened = false;
        QObject::connect(&connection, &rtmp::Connection::statusReceived, [&opened](const QString&) { opened = true; });
        connection.open(server.addresses().chat, {id, server.logIn(id)});
        EXPECT_EVENTUALLY(opened);
        bool ready = false;
        QObject context;
        connection.call(u"initSharedObject"_s, {code, chat.name(), QString()},
                        {&context, [&ready](const QVariant&) { ready = true; }, {}});
        EXPECT_EVENTUALLY(ready);
        chat.open();
        list.open();
        record.insert(u"id"_s, id);
        connection.call(u"addClient"_s, {code, list.name(), record});
        EXPECT_EVENTUALLY(list.isOpen() && list.data().contains(id));
    }

    rtmp::Connection connection;
    rtmp::SharedObject chat;
    rtmp::SharedObject list;
};

class HostilePeer : public ChatTest {
protected:
    static QString nameOf(const QUrl& picture) { return picture.fileName().section(u'.', 0, 0); }

    /// The nick and the level badge that the client's viewer list shows for the user.
    static QStringList listed(Participant& observer, const QString& id)
    {
        const ViewerListModel& viewers = *observer.chat->viewers();
        const QModelIndex row = viewers.index(int(observer.viewerIds().indexOf(id)));
        return {row.data(ViewerListModel::UserNick).toString(), nameOf(row.data(ViewerListModel::LevelBadge).toUrl())};
    }

    /// The same beside a line.
    static QStringList said(Participant& observer, const QString& text)
    {
        observer.awaitLine(text);
        const auto& rows = observer.chat->lines()->rows();
        const LineRow& row = *std::ranges::find(rows, text, &LineRow::text);
        return {row.look.userNick, nameOf(row.look.levelBadge)};
    }

    /// What the per-user menu on the user's row offers.
    QStringList offered(Participant& moderator, const QString& id)
    {
        Services& services = moderator.client.services();
        ChattingUserPopup menu(services);
        menu.open(services.holders.login_data->id == server.channel(code).casterId,
                  *moderator.chat->viewers()->find(id), {});
        QStringList items{menu.userLevel(), menu.managerItem(), menu.muteItem(), menu.kickoutItem()};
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
    const int refusals = room.list.refusals() + room.chat.refusals();

    vip.list.setValue(seed::Manager, QVariantMap{{u"action"_s, u"userFlick"_s}});
    vip.list.setValue(seed::Viewer, QVariantMap{{u"action"_s, u"kickOut"_s}});
    vip.chat.setValue(u"chatData2147483648"_s, QVariantMap{{u"action"_s, u"msg"_s}, {u"lastChatId"_s, 2147483648.0}});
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

TEST_F(HostilePeer, AForgedHeartLineGetsItsSenderKickedOut)
{
    Participant caster(server, seed::Caster, code);
    caster.join();
    Intruder vip(server, seed::Vip, code);
    devserver::Account& victim = server.account(seed::Viewer);
    devserver::Account& host = server.account(seed::Caster);
    const devserver::Deal victims = server.state().transfer(victim, host, 10);
    const devserver::Deal own = server.state().transfer(server.account(seed::Vip), host, 10);

    // Each in the name of the victim, who must never be the one kicked out.
    const std::pair<const char*, QVariantMap> lines[] = {
        {"a deal that never was", {{u"dealIdx"_s, u"77"_s}, {u"pay"_s, 500}}},
        {"no deal at all", {{u"pay"_s, 500}}},
        {"another's deal", {{u"dealIdx"_s, victims.idx}, {u"pay"_s, 10}}},
        {"more than was given", {{u"dealIdx"_s, own.idx}, {u"pay"_s, 1000}}},
    };
    for (auto [forgery, line] : lines) {
        caster.kicks.clear();
        line.insert(
            {{u"action"_s, u"pay"_s}, {u"id"_s, victim.id}, {u"idx"_s, victim.idx}, {u"nickName"_s, victim.nick}});
        vip.connection.call(u"addMessage"_s, {code, line});
        ASSERT_EVENTUALLY(caster.kicks.size() == 1) << forgery;
        EXPECT_EQ(server.http().last(u"checkValidDeal"_s).param("fromUserId"), seed::Vip) << forgery;
        EXPECT_EQ(caster.kicks[0].first.id, seed::Vip) << forgery;
        EXPECT_EQ(caster.kicks[0].first.idx, server.account(seed::Vip).idx) << forgery;
        EXPECT_EQ(caster.kicks[0].second, KickType::HeartBan) << forgery;
    }
    EXPECT_EQ(server.http().count(u"checkValidDeal"_s), 4);
    EXPECT_THAT(caster.hearts, IsEmpty());
}

TEST_F(HostilePeer, CannotClaimAStandingThatTheServerHasNotGranted)
{
    server.channel(code).type = u"fan"_s;
    server.channel(code).fanLevel = 2;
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
            ASSERT_EVENTUALLY(room.list.data()[id].toMap()[u"action"_s] == claims[u"action"_s]);
        }
        QVariantMap line = claims;
        line.insert({{u"action"_s, u"msg"_s}, {u"msg"_s, u"저는 "_s + id}});
        intruder.connection.call(u"addMessage"_s, {code, line});
    }
    for (Participant* each : {&caster, &viewer, &manager})
        each->catchUp();

    const QStringList fromTheCaster{u"일반"_s, u"매니저 임명"_s, u"벙어리 부여(5분)"_s, u"강제 퇴장"_s};
    const QStringList fromAManager{u"일반"_s, u"벙어리 부여(5분)"_s, u"강제 퇴장"_s};
    for (const auto& [id, claims, later] : cases) {
        SCOPED_TRACE(id.toStdString());
        for (Participant* observer : {&caster, &viewer}) {
            EXPECT_EQ(listed(*observer, id), (QStringList{nick(id), u"FanLevel0"_s}));
            EXPECT_EQ(said(*observer, u"저는 "_s + id), (QStringList{nick(id), u"FanLevel0"_s}));
        }
        EXPECT_EQ(offered(caster, id), fromTheCaster);
        EXPECT_EQ(offered(manager, id), fromAManager);
        EXPECT_THAT(caster.kicks, Contains(Pair(Field(&ChatUser::id, id), KickType::BugBan)));
    }
}

} // namespace
} // namespace pavilo::test
