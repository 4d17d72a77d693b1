/*
 * Takes servers away from a running client at a given stage and checks where the user stands a
 * minute later. Each row runs twice, once with the servers killed and once with them frozen. The
 * fixture brings the client to the stage, strikes, and lets time pass in steps of one second. The
 * test then compares the place and the last message, leaves with the back key and the confirm
 * button, and checks what the servers received.
 */
#include "Answers.h"
#include "account/LoginPage.h"
#include "hearts/HeartPopup.h"
#include "lists/LiveListPage.h"
#include "room/RoomFixture.h"
#include "services/Application.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pavilo::devserver::Server;

namespace pavilo::test {
namespace {

// The order matters: strikeAtStage() compares stages with >= and <=, and outageName() uses them as
// indexes.
enum class Stage { StartUp, Login, List, Entry, Watching, Series, GoingLive, Broadcasting };
enum class Place { Gone, List, Room, RoomWithoutChat, RoomWithoutStream };

/// Where the user is a minute into the outage, and the last message that they were shown.
struct Outcome {
    Place place;
    // Left empty where no message that can be confirmed is expected; lastMessage starts out empty
    // too.
    const char* message = "";
};

constexpr Outcome inList{Place::List};
constexpr Outcome inRoom{Place::Room};
constexpr Outcome withoutChat{Place::RoomWithoutChat};
constexpr Outcome seriesCut{Place::RoomWithoutChat, "채팅서버 접속 장애로 연속 후원이 종료 됩니다."};
constexpr Outcome notFound{Place::List, "해당 방송을 찾을 수 없습니다."};
constexpr Outcome cutOff{Place::List, "서버와의 통신이 끊어졌습니다."};
constexpr Outcome badConnection{Place::Gone, "서버와의 연결 상태가 좋지 않습니다."};
constexpr Outcome connectionLost{Place::Gone, "서버와의 접속이 끊겨\n프로그램을 종료합니다."};

struct Servers {
    const char* name;
    std::vector<Server> down;
};

const Servers environment{"Environment", {Server::Environment}};
const Servers api{"Api", {Server::Api}};
// The probe that follows a fault gets no answer either.
const Servers bothWebServers{"ApiAndEnvironment", {Server::Api, Server::Environment}};
const Servers application{"Application", {Server::App}};
const Servers otherApplication{"OtherApplication", {Server::OtherApp}};
const Servers chat{"Chat", {Server::Chat}};
const Servers mediaServer{"Media", {Server::Media}};

// The two outcomes often differ, since a frozen server leaves its connections without a word. With
// the application server gone at the list, killing it ends the client, while freezing it leaves
// the user in the list.
struct Row {
    Stage stage;
    Servers servers;
    Outcome killed;
    Outcome frozen;
};

// clang-format off
const Row rows[] = {
    //                                      killed          frozen
    {Stage::StartUp,      environment,      badConnection,  badConnection},
    {Stage::StartUp,      api,              badConnection,  badConnection},
    {Stage::StartUp,      application,      connectionLost, connectionLost},
    {Stage::StartUp,      chat,             inList,         inList},
    {Stage::StartUp,      mediaServer,      inList,         inList},

    {Stage::Login,        environment,      badConnection,  badConnection},
    {Stage::Login,        api,              badConnection,  badConnection},
    {Stage::Login,        application,      connectionLost, connectionLost},

    {Stage::List,         environment,      inList,         inList},
    {Stage::List,         api,              badConnection,  badConnection},
    {Stage::List,         bothWebServers,   badConnection,  badConnection},
    {Stage::List,         application,      connectionLost, inList},
    {Stage::List,         chat,             inList,         inList},
    {Stage::List,         mediaServer,      inList,         inList},

    {Stage::Entry,        environment,      inRoom,         inRoom},
    {Stage::Entry,        api,              badConnection,  badConnection},
    {Stage::Entry,        application,      connectionLost, inRoom},
    {Stage::Entry,        otherApplication, connectionLost, connectionLost},
    {Stage::Entry,        chat,             withoutChat,    withoutChat},
    {Stage::Entry,        mediaServer,      notFound,       notFound},

    {Stage::Watching,     environment,      inRoom,         inRoom},
    {Stage::Watching,     api,              badConnection,  badConnection},
    {Stage::Watching,     bothWebServers,   badConnection,  badConnection},
    {Stage::Watching,     application,      connectionLost, inRoom},
    {Stage::Watching,     chat,             withoutChat,    withoutChat},
    {Stage::Watching,     mediaServer,      inList,         inRoom},

    {Stage::Series,       environment,      inRoom,         inRoom},
    {Stage::Series,       api,              badConnection,  badConnection},
    {Stage::Series,       application,      connectionLost, inRoom},
    {Stage::Series,       chat,             seriesCut,      withoutChat},
    {Stage::Series,       mediaServer,      inList,         inRoom},

    {Stage::GoingLive,    api,              badConnection,  badConnection},
    {Stage::GoingLive,    application,      connectionLost, inRoom},
    {Stage::GoingLive,    chat,             withoutChat,    withoutChat},
    {Stage::GoingLive,    mediaServer,      cutOff,         cutOff},

    {Stage::Broadcasting, environment,      inRoom,         inRoom},
    {Stage::Broadcasting, api,              badConnection,  badConnection},
    {Stage::Broadcasting, bothWebServers,   badConnection,  badConnection},
    {Stage::Broadcasting, application,      connectionLost, inRoom},
    {Stage::Broadcasting, chat,             withoutChat,    withoutChat},
    {Stage::Broadcasting, mediaServer,      cutOff,         inRoom},
};
// clang-format on

class Outage : public RoomTest, public testing::WithParamInterface<std::tuple<Row, bool>> {
protected:
    const Row& row = std::get<Row>(GetParam());
    const bool frozen = std::get<bool>(GetParam());

    bool isDown(Server which) const { return std::ranges::count(row.servers.down, which) > 0; }
    bool hasEnded() const { return client.fake.device.exits > 0; }
    BroadcastingViewPage* room() { return client.page<BroadcastingViewPage>(); }

    void strike()
    {
        // What was asked before the outage is answered first, so that the strike falls at the same
        // point in every run.
        awaitAnswers(client);
        for (const Server which : row.servers.down)
            frozen ? server.freeze(which) : server.kill(which);
        // A frozen web server never answers, so passSecond() must not wait for it. Its address is
        // noted for awaitAnswers() to leave out.
        if (frozen && isDown(Server::Api))
            m_silent << server.addresses().api;
        if (frozen && isDown(Server::Environment))
            m_silent << server.addresses().environment;
    }

    void strikeAtStage()
    {
        // The media server is needed for broadcasting, and it must also be running before it can
        // be taken down.
        if (row.stage >= Stage::GoingLive || isDown(Server::Media))
            server.startMedia();
        if (row.stage >= Stage::Entry && row.stage <= Stage::Series)
            server.feed(seed::FreeChannel);
        // The login stage needs a user who has yet to log in; the others start with an account.
        if (row.stage == Stage::Login)
            client.startAsGuest();
        else
            client.startAs(row.stage >= Stage::GoingLive ? seed::Caster : seed::Viewer);
        LiveListComponent& list = awaitLiveList(client);

        switch (row.stage) {
        case Stage::StartUp:
            // The client has started once already. It is closed and launched again so that the
            // start itself meets the outage.
            client.quit();
            strike();
            return client.launch();
        case Stage::Login:
            client.services().app.goLogin();
            strike();
            return client.awaitPage<LoginPage>().loginClick(seed::Viewer, seed::Password);
        case Stage::List:
            strike();
            return list.init();
        case Stage::Entry:
            strike();
            // With the other application server down, only a channel that lives there will show
            // it.
            return tapChannel(client, list, isDown(Server::OtherApp) ? seed::OtherServerChannel : seed::FreeChannel);
        case Stage::Watching:
            watch(client, seed::FreeChannel);
            return strike();
        case Stage::Series:
            watch(client, seed::FreeChannel).chatComponent()->heartPopupHandler();
            awaitAnswers(client);
            // Asks for gifts of 1 to 5 hearts one after another. The strike follows the
            // confirmation, so it cuts into the series, and the test later checks how far it came.
            client.awaitPopup<HeartPopup>().sendRange(u"1"_s, u"5"_s, 0);
            client.confirm();
            return strike();
        case Stage::GoingLive:
            // The question is opened before the strike and confirmed after it, so that the start
            // of the broadcast runs into the outage.
            openPreview(client).broadcastingStartAlert();
            strike();
            return client.confirm();
        case Stage::Broadcasting:
            goLive(client);
            return strike();
        }
    }

    /// Whether the room waits for something that the media server is about to do.
    bool mediaIsDue()
    {
        // Nothing is due outside a room, before a broadcast is started, or from a media server
        // that is frozen.
        if (!room() || room()->start_btn_on() || (frozen && isDown(Server::Media)))
            return false;
        // A killed media server must bring the room down. Otherwise the wait is for the stream to
        // begin, or for the room to close once the user is leaving.
        return isDown(Server::Media) || !room()->play_on() || m_leaving;
    }

    /// One second of the real clock, in which every server that can answer does.
    void passSecond()
    {
        awaitAnswers(client, m_silent);
        client.await([this] { return !mediaIsDue(); }, u"the media server"_s);
        // The media server's step may have led to new requests. They too are answered before the
        // clock moves on, or timeouts would strike servers that are well.
        awaitAnswers(client, m_silent);
        // Boxes that cannot be confirmed are passed over here; looksBusy() counts them as waiting.
        if (const AlertPopup* box = client.services().popups.alert_popup(); box && box->confirmable())
            lastMessage = box->msg;
        client.fake.clock.advanceWithDeadlines(1s);
    }

    Place place()
    {
        if (hasEnded())
            return Place::Gone;
        if (!room())
            return Place::List;
        if (!room()->play_on())
            return Place::RoomWithoutStream;

        // Chat is judged by a line that is really sent. Earlier calls are forgotten first, so only
        // this line can count. It costs one more second.
        server.chat().forgetCalls();
        room()->chatComponent()->addMessage(u"들리나요?"_s);
        passSecond();
        return server.chat().count(u"addMessage"_s) > 0 ? Place::Room : Place::RoomWithoutChat;
    }

    bool looksBusy()
    {
        const AlertPopup* box = client.services().popups.alert_popup();
        auto* live = client.page<LiveListPage>();
        return (box && !box->confirmable()) || (live && (live->startingUp() || live->list()->busy()))
               || (room() && room()->video()->waiting());
    }

    /// With nothing but the back key and the confirm button.
    void getOut()
    {
        // Each round presses back only if no message is open, then confirms what can be confirmed.
        // A client that still runs after 30 rounds fails the check for one exit.
        for (int second = 0; second < 30 && !hasEnded(); ++second) {
            if (client.message().isNull())
                client.back();
            if (const AlertPopup* box = client.services().popups.alert_popup(); box && box->confirmable()) {
                // Only the exit question leaves; a message in the room is merely read.
                m_leaving = room() != nullptr && box->cancellable();
                client.confirm();
                // Checked before any time passes: the camera must close on the confirmation
                // itself, not on a server's answer.
                EXPECT_FALSE(m_leaving && client.capture->anyOpen()) << "the camera waits for a server";
            }
            passSecond();
        }
    }

    QString lastMessage;

private:
    QStringList m_silent;
    bool m_leaving = false;
};

TEST_P(Outage, EndsAsItShouldAndLeavesAWayOut)
{
    strikeAtStage();
    for (int second = 0; second < 60 && !hasEnded(); ++second)
        passSecond();

    const Outcome& expected = frozen ? row.frozen : row.killed;
    // Compared before place() is called, as that passes another second and may pick up a newer
    // message.
    EXPECT_EQ(lastMessage, QString::fromUtf8(expected.message));
    EXPECT_EQ(place(), expected.place);
    EXPECT_TRUE(hasEnded() || !looksBusy());
    // The camera may be open only while the user is still in a room.
    EXPECT_TRUE((room() && !hasEnded()) || !client.capture->anyOpen());

    getOut();
    // Exactly one, so a second exit fails the test just as a missing one does.
    EXPECT_EQ(client.fake.device.exits, 1);
    EXPECT_FALSE(client.capture->anyOpen());

    // A server that thaws acts on everything that it was sent in the meantime.
    for (const Server which : row.servers.down)
        server.resume(which);
    awaitAnswers(client);

    QList<qint64> spent;
    for (const devserver::Request& request : server.http().requests(u"dealLive/spon"_s))
        spent << request.param("coin").toLongLong();
    // The gifts must be an unbroken beginning of the series: 1, 2, 3 passes, while 1, 3 or 1, 1
    // does not. This comes after the thaw, so a gift sent twice during the outage would show.
    EXPECT_EQ(spent, QList<qint64>({1, 2, 3, 4, 5}).mid(0, spent.size()));
    EXPECT_EQ(spent.isEmpty(), row.stage != Stage::Series);

    const int ends = server.http().count(u"mediaLive/end"_s);
    // Without the web server the end may never arrive, but it must not arrive twice. With it,
    // every start needs its end.
    if (isDown(Server::Api))
        EXPECT_LE(ends, 1);
    else
        EXPECT_EQ(ends, server.http().count(u"mediaLive/start"_s));
}

// Gives names such as GoingLive_MediaFrozen. GoogleTest wants them unique and made of letters,
// digits and underscores, so the server names have no spaces.
std::string outageName(const testing::TestParamInfo<Outage::ParamType>& info)
{
    static const char* const stages[] = {"StartUp",  "Login",  "List",      "Entry",
                                         "Watching", "Series", "GoingLive", "Broadcasting"};
    const auto& [row, frozen] = info.param;
    return stages[int(row.stage)] + std::string("_") + row.servers.name + (frozen ? "Frozen" : "Killed");
}

// Combine pairs every row with false and true, that is killed and frozen.
INSTANTIATE_TEST_SUITE_P(Servers, Outage, testing::Combine(testing::ValuesIn(rows), testing::Bool()), outageName);

} // namespace
} // namespace pavilo::test
