/*
 * Moves a viewer from room to room through the lists beside the video and checks which channel,
 * server connection, balance and player are left. The fixture enters the first given channel and
 * keeps its page in a guarded pointer. A switch changes the channel inside that same page, whereas
 * leaving deletes the page, and a later entry needs the pointer set again. Some tests call the
 * lists directly, others click in a window where layout, scrolling or pictures count. Held,
 * refused or edited answers fix the moment at which a second tap, a reload or an exit meets an
 * entry under way.
 */
#include "RoomFixture.h"
#include "lists/LiveListComponent.h"
#include "lists/LiveListPage.h"
#include "shell/GenericPopups.h"
#include "support/TestWindow.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

// Counting this request tells how many entries were really sent; a tap stopped in the client adds
// nothing.
const QString watchRequest = u"dealLive/watch"_s;

class Switching : public RoomTest {
protected:
    void start(const QStringList& codes)
    {
        server.feed(codes);
        client.startAs(seed::Viewer);
        room = &watch(client, codes.first());
    }

    LiveList& showLiveList()
    {
        // Selecting the tab makes the list load, so its rows are awaited before a caller looks one
        // up.
        room->layout()->selectTab(RoomLayout::LiveListTab);
        awaitRows(client, *room->lists()->liveListComponent());
        return *room->lists()->liveListComponent();
    }

    /// The viewer's favourites on air are FreeChannel, PortraitChannel and OtherServerChannel, in that order.
    FavorList& showFavourites()
    {
        room->layout()->selectTab(RoomLayout::FavorListTab);
        FavorList& list = *room->lists()->favorListComponent();
        // The favourites are read again whenever their tab opens, so an index is used only after
        // that read is over.
        client.await([&] { return !list.busy(); }, u"the favourites"_s);
        return list;
    }

    void awaitChannel(const QString& code)
    {
        // The pointer is tested first because the page can go while this waits. The channel
        // changes before the room is fully up, hence the second wait.
        client.await([&] { return room && room->channelInfo().idx == code; }, u"the switch to "_s + code);
        awaitLiveRoom(client);
    }

    // Asks the server's own member list, so a room the client has forgotten but never left still
    // shows up.
    bool isPresentIn(const QString& code) { return server.room(code).list.data().contains(seed::Viewer); }

    // Turns null when the page is deleted, which tests use to wait for the end of a room.
    QPointer<BroadcastingViewPage> room;
};

TEST_F(Switching, ByClicksToAnotherServerToAFavouriteAndOut)
{
    start({seed::FreeChannel, seed::OtherServerChannel, seed::PortraitChannel});
    TestWindow window(client);
    LiveList& list = *room->lists()->liveListComponent();
    window.click(u"segment1"_s);
    awaitRows(client, list);
    EXPECT_EQ(list.rows()->rowCount(), 9) << "neither the banner nor the channel being watched";
    window.screenshot(u"room-live-list"_s);

    // A locked room asks for its password under the title of every notice, and a cancel leaves the room as it was.
    QMetaObject::invokeMethod(&window.await(u"rows"_s), "positionViewAtIndex",
                              Q_ARG(int, rowOf(list, seed::PasswordChannel)), Q_ARG(int, 1 /* ListView.Center */));
    window.click(server.channel(seed::PasswordChannel).title);
    window.await(u"알림"_s);
    window.await(u"비밀번호를 입력하세요"_s);
    window.screenshot(u"room-password"_s);
    window.click(u"cancelButton"_s);
    // Back to the top, where the next channel to click is.
    QMetaObject::invokeMethod(&window.await(u"rows"_s), "positionViewAtBeginning");

    window.click(server.channel(seed::OtherServerChannel).title);
    awaitChannel(seed::OtherServerChannel);
    EXPECT_TRUE(server.otherApp().isLoggedIn(seed::Viewer));
    // The room just left is no longer the one being watched, so the list offers it again.
    window.await(server.channel(seed::FreeChannel).title);

    window.click(u"segment2"_s);
    // This favourite is the channel now being watched: the tap gives a notice and sends no entry.
    window.click(u"겜돌이준님의 방송국"_s);
    EXPECT_EQ(client.message(), u"시청 중인 채널입니다."_s);
    window.click(u"confirmButton"_s);
    window.screenshot(u"room-favourites"_s);
    window.click(u"먹깨비민지님의 방송국"_s);
    awaitChannel(seed::PortraitChannel);
    EXPECT_EQ(room->layout()->tab(), RoomLayout::ChatTab);
    // One entry each for the first room, the other server's and the portrait one; the cancelled
    // password and the tap on the watched channel sent none.
    EXPECT_EQ(server.http().count(watchRequest), 3);

    exitRoom(server, client, {});
    expectRoomGone(client);
    // Outside a room no channel is left out as the watched one, so there is at least one row more
    // than the 9 seen inside.
    EXPECT_GE(awaitLiveList(client).rows()->rowCount(), 10);
    EXPECT_TRUE(server.app().isLoggedIn(seed::Viewer));
    EXPECT_TRUE(client.message().isNull());
}

/// A message of \a count lines, each one short enough to stay one line.
QString numberedLines(int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines.append(u"%1. 잠시 후 다시 시도해 주세요."_s.arg(line));
    return lines.join(u'\n');
}

/// The message box shows every line of its message, scrolled to its end, and its button on the screen.
void expectWholeMessage(TestWindow& window, int lines)
{
    window.settle();
    const QQuickItem& text = window.await(u"msgTxt"_s);
    EXPECT_FALSE(text.property("truncated").toBool());
    EXPECT_EQ(text.property("lineCount").toInt(), lines);
    QQuickItem& messages = window.await(u"messages"_s);
    const QRectF screen(QPointF(), window.size());
    // Both are compared in scene coordinates, since a box that grew with its message could push
    // the button off the screen while each item still looks right by itself.
    for (QQuickItem* part : {&messages, &window.await(u"confirmButton"_s)})
        EXPECT_TRUE(screen.contains(part->mapRectToScene({{}, part->size()}))) << part->objectName().toStdString();
    const QPoint over = messages.mapToScene(QRectF({}, messages.size()).center()).toPoint();
    window.wheel(over, -20);
    // At the end of a scroll the offset is the content's height minus the visible height. This
    // holds only for a message at least as tall as its box, because a shorter one stays at 0 while
    // the difference turns negative.
    EXPECT_EQ(messages.property("contentY").toReal(), messages.property("contentHeight").toReal() - messages.height());
}

TEST_F(Switching, ALongRefusalShowsWholeAndTheReadAgainFavouritesKeepTheirPlaceForTheNextTap)
{
    QStringList casters;
    for (int i = 0; i < 10; ++i) {
        const QString id = u"dangol%1"_s.arg(i);
        server.state().addAccount({.id = id, .nick = u"단골%1"_s.arg(i)});
        server.state().addChannel({.casterId = id, .title = u"단골 방송 %1"_s.arg(i), .code = u"90%1"_s.arg(i)});
        casters << id;
    }
    // Replaces the viewer's seeded favourites, so the list holds exactly these ten, from code 900
    // to 909.
    server.account(seed::Viewer).bookmarks = casters;
    start({seed::FreeChannel, u"909"_s});
    TestWindow window(client);
    window.click(u"segment2"_s);
    FavorList& list = *room->lists()->favorListComponent();
    client.await([&] { return !list.busy() && list.rows()->rowCount() == 10; }, u"the favourites"_s);
    window.settle();

    // The last favourite, wheeled into view.
    QQuickItem& first = window.await(u"단골0님의 방송국"_s);
    // Worked out before the wheel turns, because the row may be gone once it has left the view.
    const QPoint inList = first.mapToScene(QRectF({}, first.size()).center()).toPoint();
    window.wheel(inList, -20);
    window.settle();
    QQuickItem& last = window.await(u"단골9님의 방송국"_s);
    // Kept as a point and not as an item: the second tap lands on the same spot of the screen, so
    // it reaches the same favourite only if the list has not moved.
    const QPoint place = last.mapToScene(QRectF({}, last.size()).center()).toPoint();

    const int reloads = server.http().count(u"mediaLive/list"_s);
    const int watches = server.http().count(watchRequest);
    // Set before the tap, since only the next entry request is refused.
    server.http().refuseNext(watchRequest, numberedLines(24));
    QTest::mouseClick(&window, Qt::LeftButton, {}, place);
    client.awaitMessage(numberedLines(24));
    expectWholeMessage(window, 24);
    window.screenshot(u"room-long-refusal"_s);
    window.click(u"confirmButton"_s);

    // Back from the chat, the favourites are read again and stay where they were.
    window.click(u"segment0"_s);
    window.click(u"segment2"_s);
    // Waiting for the request first makes sure the reload has begun; the list might otherwise not
    // be busy yet and the next wait would end at once.
    ASSERT_EVENTUALLY(server.http().count(u"mediaLive/list"_s) == reloads + 1);
    client.await([&] { return !list.busy(); }, u"the reload"_s);
    window.settle();

    QTest::mouseClick(&window, Qt::LeftButton, {}, place);
    // The refused tap and this one make two.
    ASSERT_EVENTUALLY(server.http().count(watchRequest) == watches + 2);
    // The code of the last of ten rows shows that the reload kept the scroll position; from the
    // top, the same point would hit an earlier row.
    EXPECT_EQ(server.http().last(watchRequest).param("mediaCode"), u"909"_s);
    awaitChannel(u"909"_s);

    // Turned, a long message still shows whole.
    client.fake.device.setDeviceOrientation(Device::Orientation::RotatedRight);
    ASSERT_FALSE(room->layout()->split());
    server.http().refuseNext(u"bookmark/write"_s, numberedLines(12));
    room->chatComponent()->addMarkList();
    client.awaitMessage(numberedLines(12));
    expectWholeMessage(window, 12);
    window.screenshot(u"room-long-refusal-turned"_s);
}

TEST_F(Switching, TheListAsksForOneThumbnailAtATime)
{
    QTcpServer pictures;
    // No port is given, so the system picks a free one. Each picture request arrives here as a
    // connection that stays unanswered until the test replies.
    ASSERT_TRUE(pictures.listen(QHostAddress::LocalHost));
    // The addresses are set before the client starts, so the first read of the list already has
    // them.
    for (auto& [code, channel] : server.state().channels)
        channel.overrides[u"imgThumbnail"_s] = u"http://127.0.0.1:%1/%2"_s.arg(pictures.serverPort()).arg(code);
    start({seed::FreeChannel});
    TestWindow window(client);
    showLiveList();

    for (int row = 0; row < 3; ++row) {
        ASSERT_EVENTUALLY(pictures.hasPendingConnections());
        QTcpSocket* socket = pictures.nextPendingConnection();
        // A connection can be open before its request is sent; the first line proves that a
        // picture was asked for.
        ASSERT_EVENTUALLY(socket->canReadLine());
        window.settle();
        // The window had time to ask for more while this picture is still unanswered, so a second
        // request would be waiting here.
        ASSERT_FALSE(pictures.hasPendingConnections());

        // A complete image in the plain PBM format, one pixel wide and high.
        const QByteArray picture = "P1 1 1 0\n";
        // No length is sent, so closing the connection ends the picture. It also makes the next
        // request open a connection of its own, which is what the loop counts.
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + picture);
        socket->disconnectFromHost();
    }
}

TEST_F(Switching, TheListStillAsksForOneThumbnailAtATimeWhenAReloadReordersIt)
{
    QTcpServer pictures;
    ASSERT_TRUE(pictures.listen(QHostAddress::LocalHost));
    // The version is added to the end of the address, so a new one makes a picture that has not
    // been loaded before.
    const auto picture = [&](devserver::Channel& channel, const QString& version) {
        channel.overrides[u"imgThumbnail"_s] =
            u"http://127.0.0.1:%1/%2%3"_s.arg(pictures.serverPort()).arg(channel.code, version);
    };
    for (auto& [code, channel] : server.state().channels)
        picture(channel, {});
    start({seed::FreeChannel});
    TestWindow window(client);
    window.click(u"segment1"_s);
    LiveList& list = *room->lists()->liveListComponent();
    awaitRows(client, list);
    QQuickItem& rows = window.await(u"rows"_s);
    // True once no existing row is held back or loading. Children that are not rows lack both
    // properties, which then read as false and 0.
    const auto shown = [&] {
        for (QQuickItem* row : rows.property("contentItem").value<QQuickItem*>()->childItems()) {
            if (row->property("thumbnailHeld").toBool() || row->property("thumbnailStatus").toInt() == 2 /* Loading */)
                return false;
        }
        return true;
    };
    int served = 0;
    const auto serveEach = [&] {
        window.settle();
        for (;;) {
            // Waits for either outcome, as nobody can tell beforehand how many rows the view
            // creates. Without a pending connection the rows must be done, and the loop ends.
            client.await([&] { return pictures.hasPendingConnections() || shown(); }, u"the thumbnails"_s);
            if (!pictures.hasPendingConnections())
                return;
            QTcpSocket* socket = pictures.nextPendingConnection();
            ASSERT_EVENTUALLY(socket->canReadLine());
            window.settle();
            ASSERT_FALSE(pictures.hasPendingConnections());
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nP1 1 1 0\n");
            socket->disconnectFromHost();
            ++served;
        }
    };
    serveEach();
    // Reads the count and sets it to 0 in one step, so the check at the end counts only pictures
    // asked for after the reload.
    ASSERT_GE(std::exchange(served, 0), 3);

    // A broadcast starts, three that nobody saw overtake the others, and the first row shows another picture.
    devserver::Channel& late =
        server.state().addChannel({.casterId = u"late"_s, .title = u"막 시작한 방송"_s, .users = 450, .userMax = 500});
    picture(late, {});
    // The last three rows get 279, 278 and 277 viewers. The list keeps its old rows until it is
    // read again, so the positions hold during the loop.
    for (int last = 1; last <= 3; ++last)
        server.channel(list.rows()->rows().value(list.rows()->rowCount() - last).channelObj.idx).users = 280 - last;
    picture(server.channel(list.rows()->at(0)->channelObj.idx), u"-2"_s);
    // Leaving the tab and coming back is what makes the list load again.
    window.click(u"segment2"_s);
    window.click(u"segment1"_s);
    awaitRows(client, list);
    serveEach();
    // Wheels up to the top, where rows that moved ahead may be created only now and ask for their
    // pictures.
    window.wheel(rows.mapToScene(QRectF({}, rows.size()).center()).toPoint(), 10);
    serveEach();
    EXPECT_GE(served, 3);
    EXPECT_EQ(rowOf(list, late.code), 1); // after the listed-up one
    window.screenshot(u"room-live-reloaded"_s);
}

TEST_F(Switching, OnlyAnAcceptedEntrySwitchesAndASentOneAlwaysDoes)
{
    start({seed::BarsChannel, seed::FreeChannel, seed::PaidChannel});
    // Still set after the refused password, which shows that the video was not torn down for an
    // entry that failed.
    const QPointer<Player> player = room->video()->player();
    LiveList& live = showLiveList();
    tapChannel(client, live, seed::PasswordChannel);
    client.awaitPopup<MyPopupComponent>().close(true, u"9999"_s);
    client.awaitMessage(u"비밀번호가 일치하지 않습니다."_s);
    client.confirm();
    EXPECT_TRUE(player && room->play_on());

    // Whatever the lists do meanwhile, a request that was sent opens its room, and a second one waits for it.
    server.account(seed::Viewer).hearts = 100;
    // The payment stays unanswered, so both lists are tried while the entry is under way.
    devserver::Hold paid = payHeld(server, client, [&] { tapChannel(client, live, seed::PaidChannel); });
    showFavourites().channelClick(0);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();
    tapChannel(client, showLiveList(), seed::FreeChannel);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();
    paid.release();
    awaitChannel(seed::PaidChannel);
    // The fee of 10 was taken once, although two more taps came in between.
    EXPECT_EQ(server.account(seed::Viewer).hearts, 90);

    // Now a free entry is held at its watch request, to show that the bar does not depend on a
    // payment.
    devserver::Hold slow = server.http().holdNext(watchRequest);
    showFavourites().channelClick(0);
    // The entry must have been sent before the next tap; otherwise that tap could be the first
    // one.
    ASSERT_EVENTUALLY(slow.arrived());
    tapChannel(client, showLiveList(), seed::AdultChannel);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();
    room->layout()->selectTab(RoomLayout::FavorListTab);
    slow.release();
    awaitChannel(seed::FreeChannel);
    const APIManager& holders = client.services().holders;
    // The channel and the watch data are stored apart, so both are checked to belong to the room
    // that opened.
    EXPECT_EQ(holders.channel_now_data->casterStream, u"onair/8001"_s);
    EXPECT_EQ(holders.live_watch_data->media.code, seed::FreeChannel);
    EXPECT_EQ(server.http().count(u"dealLive/spon"_s), 1);
}

// The server takes the fee and answers with something that is no answer: the viewer hears of it, the room stays, and
// the balance is what the server holds, so the next tap enters without paying again.
TEST_F(Switching, APaidSwitchWhoseAnswerCannotBeReadSaysSoAndReadsTheBalance)
{
    server.account(seed::Viewer).hearts = 100;
    start({seed::FreeChannel, seed::PaidChannel});
    TestWindow window(client);
    window.click(u"segment1"_s);
    LiveList& list = *room->lists()->liveListComponent();
    awaitRows(client, list);
    QMetaObject::invokeMethod(&window.await(u"rows"_s), "positionViewAtIndex",
                              Q_ARG(int, rowOf(list, seed::PaidChannel)), Q_ARG(int, 1 /* ListView.Center */));
    const QString paid = server.channel(seed::PaidChannel).title;
    window.click(paid);
    window.await(u"유료 방송입니다.\n하트 10개를 내고 입장하시겠습니까?"_s);
    // Only the answer is changed, wrapped in a list, after the server has booked the fee.
    server.http().editNext(u"dealLive/spon"_s, [](QVariant& answer) { answer = QVariantList{answer}; });
    window.click(u"confirmButton"_s);

    window.await(u"서버가 응답하지 않습니다."_s);
    // The client could not learn the new balance from that answer, so 90 shows that it asked the
    // server again.
    ASSERT_EVENTUALLY(client.services().holders.login_data->coinHave == 90);
    window.screenshot(u"room-paid-unread"_s);
    window.click(u"confirmButton"_s);
    EXPECT_EQ(room->channelInfo().idx, seed::FreeChannel);
    EXPECT_TRUE(room->play_on());

    window.click(paid);
    awaitChannel(seed::PaidChannel);
    EXPECT_EQ(server.account(seed::Viewer).hearts, 90);
    // The second tap found the fee already paid, so no other payment was sent.
    EXPECT_EQ(server.http().count(u"dealLive/spon"_s), 1);
}

TEST_F(Switching, ASwitchPaidForJustBeforeLeavingOpensItsRoomAfterwards)
{
    start({seed::FreeChannel, seed::PaidChannel});
    server.account(seed::Viewer).hearts = 100;
    devserver::Hold paid = payHeld(server, client, [&] { tapChannel(client, showLiveList(), seed::PaidChannel); });

    exitRoom(server, client, {});
    // Waits for the old page to be deleted as well, so the room found after the release is surely
    // a new one.
    client.await([&] { return !room && client.page<LiveListPage>(); }, u"the live list"_s);
    tapChannel(client, seed::FreeChannel);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();

    paid.release();
    room = &awaitLiveRoom(client);
    EXPECT_EQ(room->channelInfo().idx, seed::PaidChannel);
    // The room lies on top of the live tab's stack, as after an ordinary entry.
    EXPECT_EQ(client.navigator().stack(Tab::Live).top().route, Route::BroadcastingView);
    EXPECT_EQ(server.account(seed::Viewer).hearts, 90);
}

/// Each step of the way to another application server, held in turn.
class SwitchingOnTheWay : public Switching, public testing::WithParamInterface<QString> { };

// Runs the test once for each step, with the step's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Steps, SwitchingOnTheWay, testing::ValuesIn(stepsToOtherServer()), stepName);

// The move to the channel's application server is part of the entry: no other entry starts, and nothing turns the
// connection elsewhere, until its answer. Its room opens on that server even if the user has left the room.
TEST_P(SwitchingOnTheWay, BarsTheOtherListAndKeepsTheConnectionThere)
{
    start({seed::FreeChannel, seed::OtherServerChannel, seed::PortraitChannel});
    FavorList& favourites = showFavourites();
    // Counted after the first room is open, so the difference at the end belongs to this switch
    // alone.
    const int watches = server.http().count(watchRequest);
    devserver::Hold held = holdStep(server, GetParam());
    tapChannel(client, showLiveList(), seed::OtherServerChannel);
    ASSERT_EVENTUALLY(held.arrived());

    // The rows stand while the tab reloads, and the reload finds the connection on its way.
    const auto reloaded = markNext(server, client, u"mediaLive/list"_s);
    room->layout()->selectTab(RoomLayout::FavorListTab);
    favourites.channelClick(1);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();
    client.await(reloaded, u"the reload's answer"_s);
    exitRoom(server, client, {});
    client.await([&] { return !room && client.page<LiveListPage>(); }, u"the live list"_s);

    held.release();
    room = &awaitLiveRoom(client);
    EXPECT_EQ(room->channelInfo().idx, seed::OtherServerChannel);
    // Only the held entry went out; the favourite tapped meanwhile sent nothing, either then or
    // after the release.
    EXPECT_EQ(server.http().count(watchRequest), watches + 1);
    EXPECT_EQ(client.services().holders.connect_app_url, server.addresses().app[1]);
    EXPECT_TRUE(server.otherApp().isLoggedIn(seed::Viewer));
}

// The accepted answer can land as the room begins to go, or once it has gone. Its hearts are spent either way, so
// the switch is made.
TEST_F(Switching, AnAcceptedSwitchOutlastsTheWayOut)
{
    start({seed::FreeChannel, seed::OtherServerChannel});
    const std::optional<WatchData>& watched = client.services().holders.live_watch_data;
    // Each admission is put together while its own channel is being watched, since the shared
    // watch data changes with every switch.
    const Admission free{room->channelInfo(), *watched};
    tapChannel(client, showLiveList(), seed::OtherServerChannel);
    awaitChannel(seed::OtherServerChannel);
    const Admission other{room->channelInfo(), *watched};
    // What the accepted answer does.
    const auto accepted = [&](const Admission& admission) { room->switchBroadcast(admission); };

    room->closeBroadcast();
    // Comes right after the close was asked for, while the page still exists. The pointer is not
    // set again, so this same page has to carry on with the free channel.
    accepted(free);
    awaitChannel(seed::FreeChannel);

    QObject context;
    // Hits the moment when the navigator is about to replace the page. Once the page is deleted
    // the pointer is null, so the signal for the new room does not switch again.
    QObject::connect(&client.navigator(), &Navigator::pageAboutToChange, &context, [&] {
        if (room)
            accepted(other);
    });
    room->closeBroadcast();
    client.await([&] { return !room; }, u"the room to go"_s);
    room = &awaitLiveRoom(client);
    EXPECT_EQ(room->channelInfo().idx, seed::OtherServerChannel);
    // The live list and one room: the late switch must not leave a second room below it.
    EXPECT_EQ(client.navigator().stack(Tab::Live).depth(), 2);
    EXPECT_FALSE(isPresentIn(seed::FreeChannel));
}

// A portrait room shows no tabs, so the lists are driven directly.
TEST_F(Switching, FiftyInARowLeaveOnePlayerOneChatAndTheRightPicture)
{
    start({seed::BarsChannel, seed::PortraitChannel});
    TestWindow window(client);
    QList<QPointer<Player>> players;
    for (int round = 0; round < 25; ++round) {
        // Taken before each of the two switches of a round, so 25 rounds collect 50 players, each
        // of which its switch should delete.
        players << room->video()->player();
        // Even rounds go through the live list, odd ones through the favourites, where index 1 is
        // the portrait channel.
        if (round % 2 == 0)
            tapChannel(client, showLiveList(), seed::PortraitChannel);
        else
            showFavourites().channelClick(1);
        awaitChannel(seed::PortraitChannel);
        EXPECT_FALSE(room->layout()->split());

        players << room->video()->player();
        tapChannel(client, showLiveList(), seed::BarsChannel);
        awaitChannel(seed::BarsChannel);
        EXPECT_TRUE(room->layout()->split());
    }

    // A guarded pointer compares equal to null once its player is deleted, so a single leaked one
    // makes the count fall short.
    EXPECT_EQ(players.count(nullptr), 50);
    // Connections close on the server a little later than in the client, so the count is awaited.
    EXPECT_EVENTUALLY(server.connectionCount(devserver::Server::Chat) == 1);
    EXPECT_TRUE(isPresentIn(seed::BarsChannel));
    EXPECT_FALSE(isPresentIn(seed::PortraitChannel));
    EXPECT_TRUE(client.message().isNull());

    awaitPicture(window, *room);
    window.settle();
    window.screenshot(u"room-after-switches"_s);
    const QQuickItem* video = window.await(u"vPlayer"_s).parentItem();
    // A fifth of the width lies in the second bar whether the picture has seven equal bars (14 to
    // 29 %) or eight (12.5 to 25 %).
    const QColor bar =
        window.grabWindow().pixelColor(video->mapToScene({0.2 * video->width(), 0.4 * video->height()}).toPoint());
    // A black or grey pixel has hue -1 in Qt, so a missing picture fails here too.
    EXPECT_NEAR(bar.hue(), 60, 5) << "the second of the colour bars is yellow";
    EXPECT_GT(bar.saturation(), 200);
}

} // namespace
} // namespace pavilo::test
