/*
 * Drives the live list, the favourites and the ranking through a drawn window, with clicks, wheel
 * turns, drags and keys, and checks where rows stand as well as what opens. A test sets up the
 * server's channels, starts the client, makes the window, and waits for the rows before it touches
 * them. Positions come from the Qt Quick list view, through its properties and invoked methods,
 * and are compared across reloads, changes of tab and visits to a room. The count of list requests
 * at the server tells a reload from rows that were kept.
 */
#include "Fixture.h"
#include "lists/FavorListPage.h"
#include "lists/LiveListPage.h"
#include "shell/GenericPopups.h"
#include "support/Channels.h"
#include "support/TestWindow.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

class ListsJourney : public ListsTest {
protected:
    // The channel last entered, or an empty string as long as there is none, so that a test can
    // wait on it from the start.
    QString openChannel()
    {
        const auto& channel = holders().channel_now_data;
        return channel ? channel->idx : QString();
    }

    /// Watches the free broadcast from the open controls of its favourite, and leaves it by the back key.
    void watchAndLeave(TestWindow& window)
    {
        window.click(u"시청"_s);
        ASSERT_EVENTUALLY(openChannel() == seed::FreeChannel);
        // The room has to be in place before the back key is sent, which then asks a question
        // instead of leaving at once.
        window.settle();
        client.back();
        client.awaitMessage(u"방송(시청)을 종료하시겠습니까?"_s);
        window.click(u"confirmButton"_s);
    }

    /// The list view of the page shown, once the window has settled.
    static QQuickItem& settledRows(TestWindow& window)
    {
        window.settle();
        return window.await(u"rows"_s);
    }

    static QPoint centreOf(const QQuickItem& item)
    {
        // Scene coordinates are those of the window, as the simulated mouse takes them.
        return item.mapToScene(QRectF({}, item.size()).center()).toPoint();
    }

    /// The row of the list view under that point of the window, or -1.
    static int rowAt(QQuickItem& rows, QPoint at)
    {
        // Keeps its -1 when no row lies at that point.
        int row = -1;
        const QPointF inView = rows.mapFromScene(at);
        // The view looks rows up by their place in the whole content, so the scrolled distance is
        // added: a point 100 below the top of a view scrolled by 500 is looked up at 600.
        QMetaObject::invokeMethod(&rows, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, inView.x()),
                                  Q_ARG(qreal, inView.y() + rows.property("contentY").toReal()));
        return row;
    }

    /// Reloads the live list by that button, and waits until its rows are drawn.
    void reloadBy(TestWindow& window, LiveList& list, const QString& button)
    {
        // Counted before the click, since the request may be made at once. The button has to cause
        // exactly one fetch, or the wait below does not end. The count rises with the request and
        // not with its answer, so the rows are awaited separately.
        const int fetches = http().count(u"mediaLive/list"_s);
        window.click(button);
        client.await([&] { return http().count(u"mediaLive/list"_s) == fetches + 1; }, u"the reload"_s);
        awaitRows(client, list);
        window.settle();
    }
};

TEST_F(ListsJourney, SortWatchTheBannerAndEnterAPasswordRoom)
{
    server.feed(seed::PasswordChannel);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    // The banner's address is read further down, so its data has to be there first.
    ASSERT_EVENTUALLY(holders().banner_data);
    LiveListComponent& list = awaitLiveList(client);
    window.click(u"refreshButton"_s);
    awaitRows(client, list);
    window.screenshot(u"live"_s);

    window.click(u"최신순"_s);
    awaitRows(client, list);
    EXPECT_EQ(list.rows()->at(3)->channelObj.idx, seed::DirectChannel);
    window.settle();
    // Four seconds on the fake clock turn the banner to its second entry, which is why the click
    // opens the address at index 1.
    client.fake.clock.advance(4000);
    window.click(u"banner"_s);
    EXPECT_EQ(client.fake.device.openedUrls, QList{QUrl(holders().banner_data->at(1).urlWeb)});
    window.screenshot(u"live-newest"_s);

    // The list view makes items only for rows in or near sight, so the password room is scrolled
    // into view before it is looked for by its title.
    QMetaObject::invokeMethod(&window.await(u"rows"_s), "positionViewAtEnd");
    window.click(server.channel(seed::PasswordChannel).title);
    window.type(seed::RoomPassword);
    window.press(Qt::Key_Return);
    ASSERT_EVENTUALLY(openChannel() == seed::PasswordChannel);
}

TEST_F(ListsJourney, AFreeRoomHasNoTypeMarkAndAThumbnailThatFailsLeavesItsPlaceEmpty)
{
    // An address at which the server has no picture, so that loading the thumbnail fails.
    server.channel(seed::FreeChannel).overrides[u"imgThumbnail"_s] =
        server.addresses().api + u"/pictures/nothing_here.png"_s;
    client.startAs(seed::Viewer);
    TestWindow window(client);
    // The failed picture is part of this test, so the window is told to accept it.
    window.picturesMayFail = true;
    LiveListComponent& list = awaitLiveList(client);
    awaitRows(client, list);
    QQuickItem& rows = window.await(u"rows"_s);
    // Scrolls the channel to the middle and waits until the view has made its item, which is
    // recognised by its title among the children of the content item. The item may go away when
    // the view scrolls on, so it is used before the next call.
    const auto rowItem = [&](const QString& code) -> QQuickItem& {
        QMetaObject::invokeMethod(&rows, "positionViewAtIndex", Q_ARG(int, rowOf(list, code)),
                                  Q_ARG(int, 1 /* ListView.Center */));
        const QString title = server.channel(code).title;
        const auto find = [&]() -> QQuickItem* {
            for (QQuickItem* row : rows.property("contentItem").value<QQuickItem*>()->childItems()) {
                if (row->property("title") == title)
                    return row;
            }
            return nullptr;
        };
        client.await([&] { return find() != nullptr; }, u"the row "_s + title);
        return *find();
    };
    const auto child = [](QQuickItem& row, const char* name) {
        return row.findChild<QQuickItem*>(QString::fromLatin1(name));
    };

    EXPECT_TRUE(child(rowItem(seed::PasswordChannel), "categoryImg")->isVisible());
    // Fetched last, so that no further scrolling takes this row out of sight before its pixels are
    // read.
    QQuickItem& free = rowItem(seed::FreeChannel);
    EXPECT_FALSE(child(free, "categoryImg")->isVisible());

    QQuickItem& thumbnail = *child(free, "uPic");
    ASSERT_EVENTUALLY(thumbnail.property("status").toInt() == 3); // Image.Error
    window.settle();
    const QImage screen = window.grabWindow();
    const auto pixel = [&](QPointF at) { return screen.pixelColor(free.mapToScene(at).toPoint()); };
    const QPointF centre = thumbnail.mapToItem(&free, QRectF({}, thumbnail.size()).center());
    // Compares the middle of the thumbnail with a point straight above it, near the top of the
    // row. Equal colours mean that the row's background shows through and no broken picture is
    // drawn.
    EXPECT_EQ(pixel(centre), pixel({centre.x(), 6}));
    window.screenshot(u"live-broken-thumbnail"_s);
}

TEST_F(ListsJourney, AReloadAfterAWrongPasswordKeepsTheChannelUnderTheFingerThoughOthersStartEndAndMove)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Twelve broadcasts that start now and twelve that began five hours ago or earlier put the
    // password room in the middle of the newest-first order, with enough rows on both sides to
    // centre it.
    for (int i = 0; i < 12; ++i)
        server.state().addChannel({.casterId = u"new%1"_s.arg(i), .title = u"새 방송 %1"_s.arg(i)});
    QStringList older;
    for (int i = 0; i < 12; ++i) {
        older << server.state()
                     .addChannel({.casterId = u"old%1"_s.arg(i),
                                  .title = u"오래된 방송 %1"_s.arg(i),
                                  .started = now.addSecs(-60 * (300 + i))})
                     .code;
    }
    client.startAs(seed::Viewer);
    TestWindow window(client);
    LiveListComponent& list = awaitLiveList(client);
    window.click(u"최신순"_s);
    awaitRows(client, list);
    const int locked = rowOf(list, seed::PasswordChannel);
    ASSERT_GE(locked, 0);
    QMetaObject::invokeMethod(&window.await(u"rows"_s), "positionViewAtIndex", Q_ARG(int, locked),
                              Q_ARG(int, 1 /* ListView.Center */));
    window.settle();
    window.screenshot(u"live-scrolled"_s);

    const QString title = server.channel(seed::PasswordChannel).title;
    QQuickItem& row = window.await(title);
    // A fixed point of the window, taken before the reload. The second tap goes to this point and
    // not to the item, as a finger would.
    const QPoint place = row.mapToScene(QRectF({}, row.size()).center()).toPoint();
    window.click(row);
    window.type(u"9999"_s);
    window.press(Qt::Key_Return);
    client.awaitMessage(u"비밀번호가 일치하지 않습니다."_s);

    // Meanwhile a broadcast starts on top, one above ends, and one from below comes to stand right above.
    server.state().addChannel({.casterId = u"late"_s, .title = u"막 시작한 방송"_s});
    server.state().channels.erase(seed::PaidChannel);
    // The lowest row began 311 minutes ago and now counts as 200, which lifts it to just above the
    // password room. With one more on top and one fewer above, the room ends up one row further
    // down, and an unchanged scroll position would put another channel under the finger.
    server.channel(older.last()).started = now.addSecs(-60 * 200);
    window.click(u"confirmButton"_s);
    // The first fetch came with the page, the second with the new order, and the third follows the
    // confirmed message about the password.
    ASSERT_EVENTUALLY(http().count(u"mediaLive/list"_s) == 3);
    awaitRows(client, list);
    ASSERT_EQ(rowOf(list, older.last()), rowOf(list, seed::PasswordChannel) - 1);
    window.settle();
    window.screenshot(u"live-reloaded"_s);

    QTest::mouseClick(&window, Qt::LeftButton, {}, place);
    window.type(seed::RoomPassword);
    window.press(Qt::Key_Return);
    ASSERT_EVENTUALLY(openChannel() == seed::PasswordChannel);
    // One request with the wrong password and one with the right one; a tap on another channel
    // would not have led to this room.
    EXPECT_EQ(http().count(u"dealLive/watch"_s), 2);
}

TEST_F(ListsJourney, AnotherOrderOrASearchStartsAtTheTopWhereARefreshKeepsTheChannelUnderThePointer)
{
    // Audience and popularity rise in steps of ten, which leaves room to place a channel between
    // two neighbours.
    for (int i = 0; i < 20; ++i) {
        server.state().addChannel({.casterId = u"bj%1"_s.arg(i),
                                   .title = u"방송 %1"_s.arg(i),
                                   .users = 1000 + 10 * i,
                                   .userMax = 5000,
                                   .popular = 10000 + 10 * i});
    }
    client.startAs(seed::Viewer);
    TestWindow window(client);
    LiveListComponent& list = awaitLiveList(client);
    QQuickItem& rows = settledRows(window);
    const QPoint over = centreOf(rows);
    const auto rowUnder = [&] { return rowAt(rows, over); };

    // Scrolled by the wheel alone; meanwhile one from below overtakes the channel under the pointer.
    window.wheel(over, -10);
    // Copies, not references, because the reload replaces the rows that they are read from.
    const ChannelInfo under = list.rows()->at(rowUnder())->channelObj;
    const ChannelInfo last = list.rows()->rows().last().channelObj;
    ASSERT_NE(last.idx, under.idx);
    // Five more than the channel under the pointer is still less than the next one, ten above it:
    // beside 1100 and 1110 it becomes 1105. The last row therefore lands directly above the
    // pointer's channel and pushes it down by one.
    server.channel(last.idx).users = under.users + 5;
    server.channel(last.idx).popular = int(under.popular) + 5;
    reloadBy(window, list, u"refreshButton"_s);
    ASSERT_EQ(rowOf(list, last.idx), rowOf(list, under.idx) - 1);
    EXPECT_EQ(list.rows()->at(rowUnder())->channelObj.idx, under.idx);

    for (const QString& button : {u"최신순"_s, u"searchButton"_s}) {
        window.wheel(over, -10);
        // The view must have left the top, or the check after the reload would hold without any
        // scrolling back.
        ASSERT_FALSE(rows.property("atYBeginning").toBool());
        reloadBy(window, list, button);
        EXPECT_TRUE(rows.property("atYBeginning").toBool()) << button.toStdString();
    }
    window.screenshot(u"live-newest-from-top"_s);
}

TEST_F(ListsJourney, AtTheVeryTopWhatComesFirstIsInSight)
{
    for (int i = 0; i < 6; ++i)
        server.state().addChannel({.casterId = u"bj%1"_s.arg(i), .title = u"방송 %1"_s.arg(i), .users = 20 - i});
    // Held so that the list is first shown without the banner, which then joins above rows that
    // are already in place.
    devserver::Hold banner = http().holdNext(u"banner"_s);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    LiveListComponent& list = awaitLiveList(client);
    QQuickItem& rows = settledRows(window);
    const QPoint over = centreOf(rows);
    const auto atTop = [&] { return rows.property("atYBeginning").toBool(); };
    // Moves away from the top and back again, so that the view rests there because the user
    // brought it there and not just because it was never touched.
    window.wheel(over, -3);
    ASSERT_FALSE(atTop());
    window.wheel(over, 10);
    ASSERT_TRUE(atTop());

    // The banner comes after the first list, and a reload brings a broadcast in above the row under the pointer.
    banner.release();
    ASSERT_EVENTUALLY(list.rows()->at(0)->banner);
    window.settle();
    // Keeping the row under the pointer in place would have pushed the banner out of sight. At the
    // very top the view stays at the top instead.
    EXPECT_TRUE(atTop());
    EXPECT_EQ(window.await(u"banner"_s).mapToItem(&rows, QPointF()).y(), 0);
    window.screenshot(u"live-banner-joins"_s);

    server.state().addChannel({.casterId = u"late"_s, .title = u"막 시작한 방송"_s, .popular = 8500});
    reloadBy(window, list, u"refreshButton"_s);
    EXPECT_TRUE(atTop());
    // The new broadcast takes the third place among the channels: the banner and two rows stand
    // above it, 145 + 2 * 250 = 645.
    EXPECT_EQ(window.await(u"막 시작한 방송"_s).mapToItem(&rows, QPointF()).y(), 145 + 2 * 250);
}

TEST_F(ListsJourney, WithNoBroadcastOnTheBannerStandsAboveTheEmptyLook)
{
    server.state().channels.clear();
    client.startAs(seed::Viewer);
    TestWindow window(client);
    ASSERT_EVENTUALLY(holders().banner_data);
    LiveListComponent& list = awaitLiveList(client);
    // The comma moves the clock on by 10 ms at each check, until the banner is the one row left.
    ASSERT_EVENTUALLY((client.fake.clock.advance(10), list.rows()->rowCount() == 1));
    // The banner's row does not count as a result, so the empty look is shown along with it.
    EXPECT_TRUE(list.notResult());
    window.settle();
    const QQuickItem& banner = window.await(u"banner"_s);
    const QQuickItem& empty = window.await(u"진행 중인 방송이 없습니다."_s);
    // The top of the text lies at or below the lower edge of the banner, so neither covers the
    // other.
    EXPECT_GE(empty.mapToScene(QPointF()).y(), banner.mapToScene(QPointF(0, banner.height())).y());
    window.screenshot(u"live-empty"_s);

    window.click(u"banner"_s);
    EXPECT_EQ(client.fake.device.openedUrls, QList{QUrl(holders().banner_data->at(0).urlWeb)});
}

TEST_F(ListsJourney, TheCopyOfAChannelListedTwiceThatWasUnderThePointerKeepsItsPlace)
{
    for (int i = 0; i < 12; ++i)
        server.state().addChannel({.casterId = u"bj%1"_s.arg(i), .title = u"방송 %1"_s.arg(i), .users = 100 + i});
    server.setRewrite([](const QString& name, QVariant& value) {
        if (name != u"getChannelList")
            return;
        // The loop reads a separate list, so that appending to this one does not disturb it.
        QVariantList channels = value.toList();
        for (const QVariant& channel : value.toList()) {
            if (channel.toMap().value(u"idx"_s).toString() == seed::PasswordChannel)
                channels.append(channel);
        }
        value = channels;
    });
    client.startAs(seed::Viewer);
    TestWindow window(client);
    LiveListComponent& list = awaitLiveList(client);
    // The copies compare equal in the order and end up next to each other, although the second was
    // appended at the end; the line below makes sure of it.
    const int second = rowOf(list, seed::PasswordChannel) + 1;
    ASSERT_EQ(list.rows()->at(second)->channelObj.idx, seed::PasswordChannel);
    QQuickItem& rows = window.await(u"rows"_s);
    QMetaObject::invokeMethod(&rows, "positionViewAtIndex", Q_ARG(int, second), Q_ARG(int, 1 /* ListView.Center */));
    window.settle();
    QQuickItem* copy = nullptr;
    QMetaObject::invokeMethod(&rows, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, copy), Q_ARG(int, second));
    // The view has an item only for rows that it has drawn, so a null here would mean that the
    // second copy was not scrolled into view.
    ASSERT_NE(copy, nullptr);
    const QPoint place = centreOf(*copy);
    const qreal contentY = rows.property("contentY").toReal();

    // The tap opens the password prompt, which the user leaves; then the same answer comes again.
    window.click(*copy);
    window.click(u"cancelButton"_s);
    reloadBy(window, list, u"refreshButton"_s);
    // Both copies have the same channel code. Going by the code alone would find the first one and
    // shift the view by a row.
    EXPECT_EQ(rows.property("contentY").toReal(), contentY);
    EXPECT_EQ(rowAt(rows, place), second);
}

TEST_F(ListsJourney, FilterAndRemoveFavouritesThenPlayOne)
{
    server.feed(seed::FreeChannel);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    window.click(u"즐겨찾기"_s);
    FavorListComponent& list = *client.awaitPage<FavorListPage>().list();
    ASSERT_EVENTUALLY(list.rows()->rowCount() == 3);

    window.click(u"전체"_s);
    window.click(u"온유피아노님의 방송국"_s);
    window.screenshot(u"favourites"_s);
    window.click(u"닫기"_s);
    // The item is gone and not just hidden, so the controls cannot catch a later click.
    EXPECT_EQ(window.find(u"overGroup"_s), nullptr);

    window.click(u"오프라인"_s);
    for (const QString& title : {u"온유피아노님의 방송국"_s, u"또순이네님의 방송국"_s}) {
        window.click(title);
        window.click(u"삭제"_s);
        window.click(u"confirmButton"_s);
        client.awaitMessage(u"즐겨찾기에서 삭제 되었습니다."_s);
        // Each removal starts a fetch. The message is confirmed after it has ended, so the next
        // title is looked for in the new rows.
        ASSERT_EVENTUALLY(!list.fetching());
        window.click(u"confirmButton"_s);
    }
    window.await(u"쉬고 있는 즐겨찾기 BJ가 없습니다."_s);
    window.screenshot(u"favourites-empty"_s);

    window.click(u"방송중"_s);
    window.click(u"playButton"_s);
    ASSERT_EVENTUALLY(openChannel() == seed::FreeChannel);
    EXPECT_EQ(client.navigator().stack(Tab::Favor).top().route, Route::BroadcastingView);
}

TEST_F(ListsJourney, AFavouritesControlsGoWithItThroughAReloadAndRemoveOnlyIt)
{
    server.account(seed::Viewer).bookmarks = {u"minji"_s, u"haneul"_s, u"gamejun"_s};
    client.startAs(seed::Viewer);
    TestWindow window(client);
    window.click(u"즐겨찾기"_s);
    FavorListComponent& list = *client.awaitPage<FavorListPage>().list();
    ASSERT_EVENTUALLY(list.rows()->rowCount() == 3);
    window.click(u"하늘소리님의 방송국"_s);

    // The row above goes off air, and the open row moves up into its place.
    server.state().channels.erase(seed::PortraitChannel);
    window.click(u"refreshButton"_s);
    // The new number of rows and the end of the fetch are both required, so that the click below
    // meets the final layout.
    ASSERT_EVENTUALLY(list.rows()->rowCount() == 2 && !list.fetching());
    window.settle();
    window.screenshot(u"favourites-moved-open"_s);
    window.click(u"삭제"_s);
    window.click(u"confirmButton"_s);
    client.awaitMessage(u"즐겨찾기에서 삭제 되었습니다."_s);
    // Removed is haneul, whose controls were open, and not gamejun, who has moved to the index
    // where they were opened.
    EXPECT_EQ(http().last(u"bookmark/remove"_s).param("where", "toUserIdx"), server.account(u"haneul"_s).idx);
}

TEST_F(ListsJourney, TheFavouritesStayAsTheyWereLeftThroughAnotherTabAndARoom)
{
    const QString mediaList = u"mediaLive/list"_s;
    server.feed(seed::FreeChannel);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    // Selects the tab and returns the list of the page that is then shown, which may be a
    // different object from the one before.
    const auto shown = [&] {
        window.click(u"즐겨찾기"_s);
        FavorListComponent& list = *client.awaitPage<FavorListPage>().list();
        settledRows(window);
        return &list;
    };
    FavorListComponent* list = shown();
    ASSERT_EVENTUALLY(list->rows()->rowCount() == 3);

    window.click(u"오프라인"_s);
    const QStringList offAir = column(list->rows(), "caster");
    ASSERT_EQ(offAir, (QStringList{u"온유피아노(onyu)"_s, u"또순이네(ddosun)"_s}));
    window.click(u"라이브"_s);
    awaitLiveList(client);
    // Taken after the live list has loaded, so from here on a further request could only come from
    // going back to the favourites or from the room.
    const int fetches = http().count(mediaList); // the live list's own too
    list = shown();
    EXPECT_EQ(list->filterIndex(), 1);
    EXPECT_EQ(column(list->rows(), "caster"), offAir);
    window.screenshot(u"favourites-after-another-tab"_s);

    window.click(u"전체"_s);
    window.click(u"하늘소리님의 방송국"_s);
    const QStringList all = column(list->rows(), "caster");
    // The index of the open controls, which the visit to the room must leave as it is.
    const int open = list->selectedIndex();
    watchAndLeave(window);
    list = client.awaitPage<FavorListPage>().list();
    window.settle();
    EXPECT_EQ(list->filterIndex(), 2);
    EXPECT_EQ(column(list->rows(), "caster"), all);
    EXPECT_EQ(list->selectedIndex(), open);
    EXPECT_EQ(http().count(mediaList), fetches) << "returning shows the rows as they were";
    window.screenshot(u"favourites-after-a-room"_s);
}

TEST_F(ListsJourney, TheFavouritesComeBackScrolledAsTheyWereLeft)
{
    QStringList favourites;
    // Sixteen favourites off air and one on air at index 5 make the list longer than the window,
    // and leave a room to enter from a row that is still in sight after the scrolling below.
    for (int i = 0; i < 16; ++i)
        favourites << server.state().addAccount({.id = u"fan%1"_s.arg(i), .nick = u"단골%1"_s.arg(i)}).id;
    favourites.insert(5, u"haneul"_s);
    server.account(seed::Viewer).bookmarks = favourites;
    server.feed(seed::FreeChannel);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    window.click(u"즐겨찾기"_s);
    FavorListComponent* list = client.awaitPage<FavorListPage>().list();
    ASSERT_EVENTUALLY(!list->fetching());
    window.click(u"전체"_s);
    ASSERT_EQ(list->rows()->rowCount(), favourites.size());

    // Which favourite is under the top of the list, and how far its row begins above it.
    const auto top = [&] {
        QQuickItem& rows = settledRows(window);
        const qreal contentY = rows.property("contentY").toReal();
        int row = -1;
        // One pixel below the upper edge, so that the point falls inside the row even when the row
        // begins exactly there.
        QMetaObject::invokeMethod(&rows, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, rows.width() / 2),
                                  Q_ARG(qreal, contentY + 1));
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(&rows, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        // The offset is 0 or less for a row that reaches the top, so 1.0 marks a missing item and
        // fails the check below. Rounding keeps fractions of a pixel out of the comparison.
        return std::pair(column(list->rows(), "caster").value(row), item ? std::round(item->y() - contentY) : 1.0);
    };

    // Turned by the wheel, then dragged a little further, the finger resting before it lifts.
    QQuickItem& rows = settledRows(window);
    const QPoint from = centreOf(rows);
    window.wheel(from, -2);
    // The finger moves up by a tenth of the view's height, which is usually no whole number of
    // rows.
    const QPoint to = from - QPoint(0, rows.height() / 10);
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(&window, from + (to - from) * step / 5, 16);
    // The release comes 500 ms after the last move, so the drag ends at rest and does not turn
    // into a flick that would carry the list on.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to, 500);
    ASSERT_EVENTUALLY(!rows.property("moving").toBool());
    const auto left = top();
    ASSERT_NE(left.first, column(list->rows(), "caster").first());
    // With a row cut by the edge, the comparisons below also catch a list that comes back to the
    // right row but is aligned to its top.
    ASSERT_LT(left.second, 0) << "the top row is partly out of sight";
    window.screenshot(u"favourites-scrolled"_s);

    window.click(u"라이브"_s);
    awaitLiveList(client);
    window.click(u"즐겨찾기"_s);
    list = client.awaitPage<FavorListPage>().list();
    EXPECT_EQ(top(), left) << "after another tab";

    // Opens the controls of the one favourite on air, from which the room is entered. Neither this
    // nor the way back may move the list.
    window.click(u"하늘소리님의 방송국"_s);
    watchAndLeave(window);
    list = client.awaitPage<FavorListPage>().list();
    EXPECT_EQ(top(), left) << "after a room";
    window.screenshot(u"favourites-scrolled-after-a-room"_s);
}

TEST_F(ListsJourney, ChooseARankingAndEnterFromIt)
{
    server.feed(seed::OtherServerChannel);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    window.click(u"랭킹"_s);
    window.await(u"하늘소리"_s);
    window.screenshot(u"ranking"_s);
    window.click(u"segment2"_s);
    window.click(u"겜돌이준"_s);
    // The third segment asks the server for another kind of ranking, and the tap then goes to a
    // row of that answer.
    EXPECT_EQ(server.http().last(u"mediaGetBjRanking"_s).field(u"type"_s), u"watch"_s);

    ASSERT_EVENTUALLY(openChannel() == seed::OtherServerChannel);
    EXPECT_EQ(holders().channel_now_data->title, server.channel(seed::OtherServerChannel).title);
    // The room opens on the stack of the ranking's own tab, so that leaving it leads back to the
    // ranking.
    EXPECT_EQ(client.navigator().stack(Tab::Ranking).top().route, Route::BroadcastingView);
}

TEST_F(ListsJourney, ALongListKeepsOnlyItsVisibleRowsAlive)
{
    // With the seeded channels these make at least 500 rows. Titles with markup, line breaks and
    // much repetition also put the drawing of a row to the test.
    for (int i = 0; i < 490; ++i)
        server.state().addChannel({.casterId = u"bj%1"_s.arg(i), .title = u"<b>아주 긴 제목</b>\n"_s.repeated(9)});
    client.startAs(seed::Viewer);
    TestWindow window(client);
    EXPECT_GE(awaitLiveList(client).rows()->rowCount(), 500);

    QQuickItem& rows = window.await(u"rows"_s);
    QMetaObject::invokeMethod(&rows, "positionViewAtEnd");
    window.screenshot(u"live-long"_s);
    window.settle();
    // The view's items are counted, not the rows: fewer than 20 may remain once the jump to the
    // end has settled, or memory would grow with the length of the list.
    EXPECT_EVENTUALLY(rows.property("contentItem").value<QQuickItem*>()->childItems().size() < 20);
}

} // namespace
