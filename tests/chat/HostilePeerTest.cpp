#include "Participant.h"

#include "rtmp/Connection.h"
#include "rtmp/SharedObject.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using testing::IsEmpty;
using HostilePeer = ChatTest;

/// A logged-in user whose program writes whatever it likes.
struct Intruder {
    Intruder(DevServer& server, const QString& id, const QString& code)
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
        connection.call(u"addClient"_s, {code, list.name(), QVariantMap{{u"id"_s, id}}});
        EXPECT_EVENTUALLY(list.isOpen() && list.data().contains(id));
    }

    rtmp::Connection connection;
    rtmp::SharedObject chat;
    rtmp::SharedObject list;
};

TEST_F(HostilePeer, CannotTurnTheRoomsModerationOnOthers)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code),
        manager(server, seed::Manager, code);
    for (Participant* each : {&caster, &viewer, &manager})
        each->join();
    Intruder vip(server, seed::Vip, code);
    const int refusals = room.list.refusals() + room.chat.refusals();

    // A heart line in another user's name, for a deal that never was.
    const devserver::Account& victim = server.account(seed::Viewer);
    vip.connection.call(u"addMessage"_s, {code, QVariantMap{{u"action"_s, u"pay"_s},
                                                            {u"pay"_s, 500},
                                                            {u"id"_s, victim.id},
                                                            {u"idx"_s, victim.idx},
                                                            {u"nickName"_s, victim.nick},
                                                            {u"dealIdx"_s, u"77"_s}}});
    ASSERT_EVENTUALLY(server.http().count(u"checkValidDeal"_s) == 1);
    EXPECT_EQ(server.http().last(u"checkValidDeal"_s).param("fromUserId"), seed::Vip);

    vip.list.setValue(seed::Manager, QVariantMap{{u"action"_s, u"userFlick"_s}});
    vip.list.setValue(seed::Viewer, QVariantMap{{u"action"_s, u"kickOut"_s}});
    vip.chat.setValue(u"chatData2147483648"_s, QVariantMap{{u"action"_s, u"msg"_s}, {u"lastChatId"_s, 2147483648.0}});
    ASSERT_EVENTUALLY(room.list.refusals() + room.chat.refusals() == refusals + 3);
    for (Participant* each : {&caster, &viewer, &manager})
        each->catchUp();

    EXPECT_THAT(caster.kicks, IsEmpty());
    EXPECT_THAT(caster.hearts, IsEmpty());
    EXPECT_EQ(server.http().count(u"block"_s), 0);
    EXPECT_EQ(server.chat().count(u"getMessage"_s), 0);
    EXPECT_THAT(viewer.closes, IsEmpty());
    EXPECT_THAT(manager.closes, IsEmpty());
    EXPECT_FALSE(server.channel(code).banned.contains(victim.idx));
}

} // namespace
} // namespace pavilo::test
