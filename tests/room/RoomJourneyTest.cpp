/*
 * Takes whole visits to a room through the real window: watching, chatting, turning the device,
 * folding the chat, broadcasting and leaving. The dev server supplies streams and chat lines, and
 * the fake device and clock stand in for turning, the keyboard and waiting. Helpers judge what is
 * drawn, by colours sampled from a grab of the window and by the rectangles of the controls, while
 * the tests also look into the page's own state. Turning and loading take effect over time, so
 * tests first wait for a sign of the new layout, such as middleButtonBar going away, and then
 * measure.
 */
#include "RoomFixture.h"
#include "chat/ChatLineModel.h"
#include "hearts/HeartPopup.h"
#include "media/Probes.h"
#include "media/Tools.h"
#include "support/TestWindow.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

/// At a point of the video, given in fractions of its sides as they stand on the screen.
QColor colourAt(TestWindow& window, const QImage& screen, double x, double y)
{
    // Measured on the parent of vPlayer, whose sides the fractions refer to: at a width of 720, x
    // = 0.5 is 360 in the parent, which is then mapped into the window.
    const QQuickItem* video = window.await(u"vPlayer"_s).parentItem();
    return screen.pixelColor(video->mapToScene({x * video->width(), y * video->height()}).toPoint());
}

/// Whether the test camera's scene stands upright: its sky is blue or violet, and its ground green.
bool showsScene(TestWindow& window, int camera)
{
    const QImage screen = window.grabWindow();
    const int sky = colourAt(window, screen, 0.02, 0.02).hue();
    const int ground = colourAt(window, screen, 0.005, 0.92).hue();
    // The accepted sky hues are 191 to 229 for camera 0 and 236 to 274 for the other; they do not
    // overlap, so the cameras are told apart as well. An upside-down scene would have green, about
    // 148, in the sky's place and fail. Black has no hue, which Qt gives as -1, and fails too.
    return std::abs(sky - (camera == 0 ? 210 : 255)) < 20 && std::abs(ground - 148) < 25;
}

// Line i is spoken by regular i, who joins first, so there must be at least as many regulars as
// lines. One line holds markup, which the chat gets as plain text from a user.
void fillRoom(devserver::ChatRoom& chat)
{
    const char* lines[] = {"안녕하세요~ 오늘도 출석합니다", "목소리 너무 좋아요", "신청곡 되나요? <b>밤편지</b>",
                           "ㅋㅋㅋㅋㅋ", "퇴근길에 듣고 있어요. 오늘 하루도 정말 고생 많으셨습니다!"};
    for (size_t i = 0; i < std::size(lines); ++i) {
        const QString id = QString::fromLatin1(seed::Regulars[i]);
        chat.join(id);
        chat.say(id, QString::fromUtf8(lines[i]));
    }
}

/// Into the channel's room, with its regulars talking, once its picture shows.
BroadcastingViewPage& watchTalking(DevServer& server, TestClient& client, TestWindow& window, const QString& code)
{
    BroadcastingViewPage& room = watch(client, code);
    fillRoom(server.room(code));
    awaitPicture(window, room);
    return room;
}

void expectNewestLine(TestWindow& window)
{
    // The list is judged after the layout has settled; a row still being laid out could change
    // where the end is.
    window.settle();
    EXPECT_EVENTUALLY(window.await(u"chatList"_s).property("atYEnd").toBool());
}

/// What the room lays over the video that does not lie wholly within the window, or that crosses the picture's edge:
/// a translucent plate that reaches over the black beside the picture looks cut off there.
QStringList cutOff(TestWindow& window)
{
    window.settle();
    const auto onScreen = [](const QQuickItem& item) { return item.mapRectToScene({{}, item.size()}); };
    const QRectF screen({}, window.size());
    // Cut down to the window, because the video item may reach beyond it; what counts is the
    // picture's visible edge.
    const QRectF picture = onScreen(window.await(u"vPlayer"_s)) & screen;
    QStringList wrong;
    for (const char* name : {"topArea", "exitButton", "viewCnt", "logoImg", "imgAdult", "badgeStrip", "efxBtn",
                             "broRateIconBtn", "broRotationIconBtn", "cameraButton", "chatComponent", "btnChatMode",
                             "bottomArea", "chatOnBtn", "heartButton"}) {
        const QQuickItem* item = window.find(QString::fromLatin1(name));
        // Drawn in by a pixel on each side, so that rounding or a shared edge is no finding. Items
        // that are missing, or at most two pixels wide or high, end up empty and are skipped,
        // which lets one list of names serve all layouts.
        const QRectF shown = item ? onScreen(*item).adjusted(1, 1, -1, -1) : QRectF();
        if (shown.isEmpty())
            continue;
        // A control may lie wholly on the picture or wholly beside it. With a picture from y = 0
        // to 405, a plate from 390 to 430 is reported, and one from 410 to 450 is not.
        if (!screen.contains(shown))
            wrong += QString::fromLatin1(name) + u" leaves the window"_s;
        else if (shown.intersects(picture) && !picture.contains(shown))
            wrong += QString::fromLatin1(name) + u" crosses the picture's edge"_s;
    }
    return wrong;
}

/// Saves the screen as \a shot once it has been checked.
void expectWhole(TestWindow& window, const QString& shot)
{
    const QStringList wrong = cutOff(window);
    // An EXPECT, so the screenshot is still taken when the check fails and shows what was wrong.
    EXPECT_TRUE(wrong.isEmpty()) << shot.toStdString() << ": " << wrong.join(u", "_s).toStdString();
    window.screenshot(shot);
}

using RoomJourney = RoomTest;

TEST_F(RoomJourney, WatchChatTurnAndLeave)
{
    server.feed(seed::FreeChannel);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    // Kept to compare at the end: leaving the room has to give the window its former colour back.
    const QColor ground = window.color();
    BroadcastingViewPage& room = watch(client, seed::FreeChannel);
    devserver::ChatRoom& chat = server.room(seed::FreeChannel);
    fillRoom(chat);
    awaitPicture(window, room);
    window.screenshot(u"room-upright"_s);

    window.click(u"chatOnBtn"_s);
    window.type(u"반가워요"_s);
    window.screenshot(u"room-input"_s);
    window.press(Qt::Key_Return);
    // Read from the server, so the typed line has made the whole way there. The lines from
    // fillRoom are already present, so back() has something to return.
    ASSERT_EVENTUALLY(chat.lines().back()[u"id"_s] == seed::Viewer);
    client.fake.device.setSoftKeyboardHeight(780);
    window.screenshot(u"room-keyboard"_s);
    client.fake.device.setSoftKeyboardHeight(0);
    client.fake.clock.advance(1000);

    window.click(u"viewCnt"_s);
    window.await(u"chatUserListGroup"_s);
    window.screenshot(u"room-viewers"_s);
    window.click(u"viewCnt"_s);

    for (int shown = 0; shown < 2; ++shown) {
        client.fake.clock.advance(5000);
        chat.sendHearts(seed::Viewer2, 100);
        // An Image's progress is 1 once its source has loaded. The item is looked up anew on each
        // try and may not exist yet.
        ASSERT_EVENTUALLY(window.find(u"heartImg"_s) && window.find(u"heartImg"_s)->property("progress") == 1);
    }
    const QString sticker = QUrl(room.hearts()->sticker()).path();
    // The gift is shown twice but its picture is fetched once, so the second showing must come
    // from what the client kept. Requests are recorded by path, hence the URL is reduced to it.
    EXPECT_EQ(std::ranges::count(server.http().requests(u"picture"_s), sticker, &devserver::Request::path), 1);
    room.rankingScrolling()->startRolling(u"[하트 랭킹전] 현재 순위 1등:달빛소녀(moon)"_s, 400);
    window.screenshot(u"room-heart"_s);
    // The fake clock does not stand in here: the test waits until the text has run through before
    // it turns the device.
    ASSERT_EVENTUALLY(!room.rankingScrolling()->running());

    client.fake.device.setDeviceOrientation(Device::Orientation::RotatedRight);
    // The button bar belongs to the upright layout, so its disappearance tells that the turned
    // layout is in place.
    ASSERT_EVENTUALLY(!window.find(u"middleButtonBar"_s));
    expectNewestLine(window);
    window.screenshot(u"room-turned-heart"_s);
    client.fake.clock.advance(5000);
    window.screenshot(u"room-turned"_s);
    window.click(u"viewCnt"_s);
    window.click(u"broRateIconBtn"_s);
    // The button switches between the aspects, and the room starts wide, so one click leaves it
    // narrow.
    EXPECT_FALSE(room.video()->wideAspect());
    window.screenshot(u"room-turned-viewers"_s);
    window.click(u"viewCnt"_s);
    room.chatComponent()->toggleChatMode();
    EXPECT_FALSE(window.find(u"bottomArea"_s));
    expectNewestLine(window);
    window.screenshot(u"room-collapsed"_s);

    client.fake.device.setDeviceOrientation(Device::Orientation::Default);
    window.await(u"bottomArea"_s);
    // Set straight in the chat's data on the server, as no client in this test may do it. The
    // player must be gone from the window and not merely covered.
    chat.chat.set(u"adminBlind"_s, QVariantMap{{u"value"_s, true}});
    window.await(u"blindGroup"_s);
    EXPECT_FALSE(window.find(u"vPlayer"_s));
    window.screenshot(u"room-blind"_s);

    window.click(u"exitButton"_s);
    window.click(u"confirmButton"_s);
    // The room is left while blinded, so the way out has to work in that state as well.
    expectRoomGone(client);
    EXPECT_EQ(window.color(), ground);
}

TEST_F(RoomJourney, TheControlsStayWholeAtEitherAspectUprightAndTurned)
{
    server.feed(seed::FreeChannel);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    BroadcastingViewPage& room = watchTalking(server, client, window, seed::FreeChannel);

    // The order of the aspects matters: the room opens wide, and the click at the end of each
    // round switches to the other one for the next.
    for (const QString& aspect : {u"wide"_s, u"narrow"_s}) {
        EXPECT_EQ(room.video()->wideAspect(), aspect == u"wide"_s);
        expectWhole(window, u"room-%1-upright"_s.arg(aspect));
        // Ctrl+R turns the device, and pressed again below it turns it back. Each turn is followed
        // by a wait for the button bar to go or come before anything is measured or clicked.
        window.press(Qt::ControlModifier | Qt::Key_R);
        ASSERT_EVENTUALLY(!window.find(u"middleButtonBar"_s));
        expectWhole(window, u"room-%1-turned"_s.arg(aspect));
        window.click(u"btnChatMode"_s);
        ASSERT_FALSE(window.find(u"bottomArea"_s));
        expectWhole(window, u"room-%1-turned-folded"_s.arg(aspect));
        // Unfolds the chat again so that the next round starts from the same state as this one.
        window.click(u"btnChatMode"_s);
        window.press(Qt::ControlModifier | Qt::Key_R);
        window.await(u"middleButtonBar"_s);
        window.click(u"broRateIconBtn"_s);
    }
}

// Qt draws BT.709 frames in wrong colours unless they are converted by their own matrix.
TEST_F(RoomJourney, ABroadcastCodedInBt709ShowsTrueColourBarsUprightAndTurned)
{
    // Eight bars of 120 pixels fill the width of 960. White is the ground colour, so the loop
    // starts at bar 1; bar 3 becomes drawbox=360:0:120:540:0x00ff00:fill. The padding to six
    // digits matters for colours such as blue, which would otherwise be written as ff.
    const QRgb bars[] = {0xffffff, 0xffff00, 0x00ffff, 0x00ff00, 0xff00ff, 0xff0000, 0x0000ff, 0x000000};
    QString filter = u"color=white:s=960x540:r=25,format=rgb24"_s;
    for (int bar = 1; bar < int(std::size(bars)); ++bar)
        filter += u",drawbox=%1:0:120:540:0x%2:fill"_s.arg(120 * bar).arg(bars[bar], 6, 16, QChar(u'0'));
    QTemporaryDir folder;
    const QString clip = folder.filePath(u"bars.mov"_s);
    // The scale filter converts the RGB bars with the BT.709 matrix, and the colour options mark
    // the stream as such. Both are needed: the mark alone would describe values that were made
    // with another matrix.
    runTool(u"ffmpeg"_s, u"-v error -nostdin -f lavfi -i %1 -f lavfi -i sine=440:r=48000 -t 4 "
                         "-vf scale=out_color_matrix=bt709,format=yuv420p -colorspace bt709 -color_primaries bt709 "
                         "-color_trc bt709 -c:v libx264 -preset veryfast -g 25 -c:a aac %2"_s.arg(filter, clip));
    server.feedFile(seed::BarsChannel, clip);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    BroadcastingViewPage& room = watch(client, seed::BarsChannel);
    awaitPicture(window, room);

    const auto shownBars = [&] {
        const QImage screen = window.grabWindow();
        QStringList wrong;
        for (int bar = 0; bar < int(std::size(bars)); ++bar) {
            // Samples the middle of each bar, from 0.0625 for the first to 0.9375 for the last,
            // away from the edges where scaling and compression mix neighbouring colours.
            const QColor shown = colourAt(window, screen, (bar + 0.5) / std::size(bars), 0.5);
            if (!testing::Matches(IsNear(bars[bar], 8))(shown))
                wrong += u"bar %1 is %2"_s.arg(bar).arg(shown.name());
        }
        return wrong;
    };
    // Each try grabs the window again. The text after << takes yet another sample once the check
    // has failed, so it names the bars that are wrong at that moment.
    EXPECT_EVENTUALLY(shownBars().isEmpty()) << shownBars().join(u", "_s).toStdString();
    window.screenshot(u"room-bars-bt709"_s);

    client.fake.device.setDeviceOrientation(Device::Orientation::RotatedRight);
    ASSERT_EVENTUALLY(!window.find(u"middleButtonBar"_s));
    EXPECT_EVENTUALLY(shownBars().isEmpty()) << shownBars().join(u", "_s).toStdString();
    window.screenshot(u"room-bars-bt709-turned"_s);
}

TEST_F(RoomJourney, PortraitWithHostileTexts)
{
    // Markup, a line break and 300 wide characters in a row: drawn as rich text or without a
    // limit, the title would load an image or push the controls out of place, which expectWhole
    // would notice.
    server.channel(seed::PortraitChannel).title = u"<img src='http://127.0.0.1:1/'>\n"_s + QString(300, u'가');
    // Zero and a negative number cannot serve as a ratio. The picture is nevertheless expected at
    // 1080 by 1920 below.
    server.channel(seed::PortraitChannel).overrides = {{u"scaleW"_s, 0}, {u"scaleH"_s, -3}};
    server.channel(seed::PortraitChannel).adult = true;
    server.feed(seed::PortraitChannel);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    BroadcastingViewPage& room = watchTalking(server, client, window, seed::PortraitChannel);
    EXPECT_EQ(room.video()->player()->videoArea().size(), QSizeF(1080, 1920));
    EXPECT_TRUE(window.find(u"imgAdult"_s));
    window.press(Qt::ControlModifier | Qt::Key_R);
    // For a portrait broadcast the turning key has no effect, so the upright layout can be
    // measured at once.
    EXPECT_FALSE(client.fake.device.isLandscape());
    expectWhole(window, u"room-portrait"_s);

    room.hearts()->setHeartAction(5, {}, true, 0);
    // Waits for a frame well past the first, which shows that the animation is running and not
    // just loaded.
    ASSERT_EVENTUALLY(window.await(u"heartMovie"_s).property("currentFrame").toInt() > 8);
    window.screenshot(u"room-movie"_s);
}

/// The text of the chat line drawn at a point of the window, or an empty text.
QString lineAt(TestWindow& window, QPoint at)
{
    QQuickItem& list = window.await(u"chatList"_s);
    // The point is first mapped into the list's visible area, and the scroll offset is then added
    // to y: 300 below the top of a list scrolled by 5000 is content position 5300. Between rows or
    // beyond them there is no item, and the result is empty.
    const QPointF inList = list.mapFromScene(at);
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(&list, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(qreal, inList.x()),
                              Q_ARG(qreal, inList.y() + list.property("contentY").toReal()));
    return row ? row->property("text").toString() : QString();
}

/// Numbered lines from the room's regulars in turn ("줄 0", "줄 1", …), each call waiting until its last is shown.
class Talk {
public:
    Talk(TestClient& client, devserver::ChatRoom& chat, BroadcastingViewPage& room, int speakers)
        : m_client(client)
        , m_chat(chat)
        , m_room(room)
        , m_speakers(speakers)
    {
    }

    static QString speaker(int line, int speakers) { return QString::fromLatin1(seed::Regulars[line % speakers]); }

    void operator()(int lines)
    {
        // The count goes on from call to call: say(40) sends 0 to 39, and a following say(5) sends
        // 40 to 44. That keeps each text unique.
        for (const int last = m_said + lines; m_said < last; ++m_said)
            m_chat.say(speaker(m_said, m_speakers), u"줄 %1"_s.arg(m_said));
        const QString last = u"줄 %1"_s.arg(m_said - 1);
        // A reference, so each try searches the rows as they are then. Texts are compared whole,
        // so "줄 4" is not mistaken for "줄 44".
        const auto& rows = m_room.chatComponent()->lines()->rows();
        m_client.await([&] { return std::ranges::find(rows, last, &LineRow::text) != rows.end(); }, last);
    }

private:
    TestClient& m_client;
    devserver::ChatRoom& m_chat;
    BroadcastingViewPage& m_room;
    int m_speakers;
    int m_said = 0;
};

TEST_F(RoomJourney, ATapOnAChatLineScrolledBackOpensItsSendersMenuWhileLinesArrive)
{
    server.startMedia();
    client.startAs(seed::Caster);
    TestWindow window(client);
    BroadcastingViewPage& room = goLive(client);
    devserver::ChatRoom& chat = server.room(room.channelInfo().idx);
    for (const char* id : seed::Regulars)
        chat.join(QString::fromLatin1(id));
    const int speakers = int(std::size(seed::Regulars));
    Talk say(client, chat, room, speakers);
    // Goes 20 lines beyond the limit, so the model is full and each further line pushes out an old
    // one.
    say(ChatLineModel::MaxLines + 20);
    expectNewestLine(window);
    QStringList tapped;
    QObject context; // the room outlives this frame
    QObject::connect(room.chatComponent(), &ChattingComponent::userPopupOpen, &context,
                     [&tapped](const ChatUser& user) { tapped << user.id; });

    // Two notches back, the list stays where the wheel left it, though every new line trims an old one. A wheel is
    // no press, which would close the input.
    room.chatComponent()->onChatHandler();
    // Opening the input can change the list's size, so the point is taken after the layout has
    // settled.
    window.settle();
    QQuickItem& list = window.await(u"chatList"_s);
    const QPoint at = list.mapToScene({list.width() / 3, list.height() / 2}).toPoint();
    const auto wheel = [&](int notches) { window.wheel(at, notches); };
    wheel(1);
    wheel(1);
    // Remembers the text under the pointer and not a row number, since numbers shift as old lines
    // are dropped from the front.
    const QString aimed = lineAt(window, at);
    ASSERT_FALSE(aimed.isEmpty());
    say(30);
    window.settle();
    // Thirty rows have gone from the top by now. The same text at the same point means that the
    // scroll offset was corrected for them.
    EXPECT_EQ(lineAt(window, at), aimed);
    EXPECT_TRUE(room.chatComponent()->chat_input_on());

    // Press and release are sent apart, with 30 lines arriving between them. The tap has to go to
    // the line that was pressed, even though its row number has changed.
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    say(30);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    // mid(2) cuts off "줄 ", so "줄 123" gives 123 and thereby its speaker. ElementsAre with one
    // entry also rules out a second opening.
    EXPECT_THAT(tapped, testing::ElementsAre(Talk::speaker(aimed.mid(2).toInt(), speakers)));
    // The press, unlike the wheel before it, does close the input.
    EXPECT_FALSE(room.chatComponent()->chat_input_on());
    window.screenshot(u"chat-scrolled-back-menu"_s);

    // Wheeled back to the end, it follows the new lines again.
    room.userPopup()->mouseOut();
    // Limited to 100 notches, so a list that never reports its end fails the check below instead
    // of hanging the test.
    for (int notch = 0; notch < 100 && !list.property("atYEnd").toBool(); ++notch)
        wheel(-1);
    say(10);
    expectNewestLine(window);
}

TEST_F(RoomJourney, AWheelThatMovesNothingLeavesTheChatFollowingItsLines)
{
    server.startMedia();
    client.startAs(seed::Caster);
    TestWindow window(client);
    BroadcastingViewPage& room = goLive(client);
    devserver::ChatRoom& chat = server.room(room.channelInfo().idx);
    chat.join(QString::fromLatin1(seed::Regulars[0]));
    Talk say(client, chat, room, 1);
    // Fills the chat well beyond a few rows, so that being at the end differs from showing
    // everything.
    say(40);
    expectNewestLine(window);
    QQuickItem& list = window.await(u"chatList"_s);
    const QPoint at = list.mapToScene({list.width() / 3, list.height() / 2}).toPoint();

    // At the end, a notch further on, and a swipe sideways while the wheel is still turning.
    window.wheel(at, -1);
    window.wheel(at, 1, Qt::Horizontal);
    // Had either wheel event been taken for scrolling back, these five lines would run on below
    // the view and the list would no longer be at its end.
    say(5);
    expectNewestLine(window);

    // As if dragged to the top and let go: the next line takes it to the end, whatever the wheel does not move.
    QMetaObject::invokeMethod(&list, "positionViewAtBeginning");
    window.wheel(at, 1);
    window.wheel(at, 1, Qt::Horizontal);
    say(1);
    // The view was at the top, where a notch upwards cannot move it. A single new line has to
    // bring it all the way back down.
    expectNewestLine(window);
}

TEST_F(RoomJourney, ALineTypedIntoAChatThatIsNotOpenStaysInTheInputAndSaysWhy)
{
    using devserver::Server;
    server.feed(seed::FreeChannel);
    // Frozen before the client enters, so the room opens while its chat connection is still
    // pending.
    server.freeze(Server::Chat);
    client.startAs(seed::Viewer);
    TestWindow window(client);
    // watch() would not return here, because it waits for the user to appear in the chat's viewer
    // list. The page is therefore awaited on its own, and then just the stream.
    enterChannel(client, seed::FreeChannel);
    BroadcastingViewPage& room = client.awaitPage<BroadcastingViewPage>();
    ASSERT_EVENTUALLY(room.play_on());
    // Opens the input if it is closed and returns its present text. The check comes first because
    // clicking the button is needed only in that case.
    const auto typed = [&] {
        if (!room.chatComponent()->chat_input_on())
            window.click(u"chatOnBtn"_s);
        return window.await(u"chatInput"_s).property("text").toString();
    };
    // Expects an empty input to start with; otherwise the new text would be added to the old one
    // and the last comparison would not hold. After the message is closed, the text must still be
    // there for another try.
    const auto refused = [&](const QString& text, const QString& why, const QString& shot) {
        ASSERT_EQ(typed(), QString());
        window.type(text);
        window.press(Qt::Key_Return);
        EXPECT_EQ(client.message(), why);
        window.screenshot(shot);
        window.click(u"confirmButton"_s);
        EXPECT_EQ(typed(), text);
    };

    refused(u"안녕하세요"_s, u"채팅서버에 접속 중입니다.\n접속 후 채팅을 하실 수 있습니다."_s,
            u"room-chat-connecting"_s);
    server.resume(Server::Chat);
    awaitLiveRoom(client);
    ASSERT_EQ(typed(), u"안녕하세요"_s);
    window.press(Qt::Key_Return);
    // Exactly one: the earlier, refused attempt was not kept back and sent once the chat opened.
    ASSERT_EVENTUALLY(server.chat().count(u"addMessage"_s) == 1);
    // The chat server stores a message as the Base64 form of its UTF-8 bytes, so the expected text
    // is encoded the same way.
    EXPECT_EQ(server.room(seed::FreeChannel).lines().back()[u"msg"_s],
              QString::fromLatin1(u"안녕하세요"_s.toUtf8().toBase64()));
    // Emptied by the successful send, in contrast to the refusals. This is also what the next call
    // of refused() starts from.
    EXPECT_EQ(typed(), QString());

    // The heart popup, open as the chat goes, tells of it first.
    window.press(Qt::Key_Escape);
    window.click(u"heartButton"_s);
    client.awaitPopup<HeartPopup>();
    server.kill(Server::Chat);
    // The open heart popup reports the loss in its own words. Its message has to be closed before
    // the chat's refusal can be provoked.
    client.awaitMessage(u"채팅서버 접속 장애로\n하트를 후원 하실 수 없습니다."_s);
    window.click(u"confirmButton"_s);
    // The reason differs from the first refusal: the connection is now lost and no longer being
    // made.
    refused(u"들리나요"_s, u"채팅서버 접속 장애로\n채팅을 하실 수 없습니다."_s, u"room-chat-lost"_s);
    // Losing the chat must not stop the video, which comes over another connection.
    EXPECT_TRUE(room.play_on());
}

class FoldedChat : public RoomTest, public testing::WithParamInterface<bool> { };

// Folds the caster's chat, lets one more line arrive, and measures where that line and the toggle
// are drawn. It runs for a landscape and a portrait broadcast.
TEST_P(FoldedChat, KeepsItsNewestLineAndItsToggleClearOfTheScreensEdge)
{
    const bool portrait = GetParam();
    server.startMedia();
    client.startAs(seed::Caster);
    TestWindow window(client);
    BroadcastingViewPage& room = goLive(client, portrait);
    devserver::ChatRoom& chat = server.room(room.channelInfo().idx);
    fillRoom(chat);
    window.click(u"btnChatMode"_s);
    ASSERT_FALSE(room.chatComponent()->chat_view_on());
    chat.say(u"bori77"_s, u"접어도 잘 보여요"_s);
    const auto& rows = room.chatComponent()->lines()->rows();
    // Reaching the model comes first; only then does it make sense to ask whether the list stands
    // at its newest line.
    client.await([&] { return std::ranges::find(rows, u"접어도 잘 보여요"_s, &LineRow::text) != rows.end(); },
                 u"the line"_s);
    expectNewestLine(window);

    const auto onScreen = [](const QQuickItem& item) { return item.mapRectToScene({{}, item.size()}); };
    QQuickItem& list = window.await(u"chatList"_s);
    // The last row is fetched by its index, count - 1. The list creates items just for rows in or
    // near its view, so a null here means that the newest line is not drawn.
    QQuickItem* newest = nullptr;
    QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, newest),
                              Q_ARG(int, list.property("count").toInt() - 1));
    ASSERT_TRUE(newest);
    const QRectF lines = onScreen(list);
    // The row has to fit between the list's two edges, so a line cut off at the top fails as well
    // as one that hangs out below.
    EXPECT_GE(onScreen(*newest).top(), lines.top());
    EXPECT_LE(onScreen(*newest).bottom(), lines.bottom());
    for (const QRectF& part : {lines, onScreen(window.await(u"btnChatMode"_s))}) {
        // Both the list and its toggle belong in the lower half. The comparison with the bottom is
        // strict, so even touching the window's edge fails.
        EXPECT_GT(part.top(), window.height() / 2);
        EXPECT_LT(part.bottom(), window.height());
    }
    window.screenshot(portrait ? u"caster-folded-portrait"_s : u"caster-folded-landscape"_s);
}

// Bool() supplies false and then true, so the landscape case runs first, and the names replace the
// bare index in the test's name.
INSTANTIATE_TEST_SUITE_P(Room, FoldedChat, testing::Bool(),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

class TwoWindows : public RoomTest, public testing::WithParamInterface<bool> { };

// Follows one broadcast from both ends, with a client and a window each for the caster and the
// viewer on a shared server. The order is fixed: the preview, then the start, and the viewer
// enters once the channel is registered.
TEST_P(TwoWindows, OneBroadcastsAndTheOtherWatches)
{
    const bool portrait = GetParam();
    const QString shape = portrait ? u"portrait"_s : u"landscape"_s;
    server.startMedia();
    client.startAs(seed::Caster);
    TestWindow studio(client);
    BroadcastingViewPage& casting = openPreview(client, portrait);
    awaitPicture(studio, casting);
    studio.press(Qt::ControlModifier | Qt::Key_R);
    // The preview turns with the key for a landscape broadcast and stays upright for a portrait
    // one.
    EXPECT_EQ(client.fake.device.isLandscape(), !portrait);
    expectWhole(studio, u"caster-preview-"_s + shape);
    studio.click(u"startButton"_s);
    studio.click(u"confirmButton"_s);
    const QString code = awaitLiveRoom(client).channelInfo().idx;
    // The viewer enters by this code, so the server has to know the channel first.
    ASSERT_EVENTUALLY(server.channel(code).registered);

    TestClient viewer(server);
    viewer.startAs(seed::Viewer);
    TestWindow sofa(viewer);
    // Put beside the caster's window, so that neither covers the other.
    sofa.setPosition(studio.x() + studio.width(), studio.y());
    // One line in each direction, each looked for in the other's window, shows that both are in
    // the same chat.
    watch(viewer, code).chatComponent()->addMessage(u"잘 보여요"_s);
    studio.await(u"잘 보여요"_s);
    casting.chatComponent()->addMessage(u"어서 오세요"_s);
    sofa.await(u"어서 오세요"_s);
    fillRoom(server.room(code));
    sofa.settle();

    // Portrait starts on camera 1 and landscape on camera 0. Each round checks the current camera
    // in both windows and then switches, so two rounds see both: 1 then 0, or 0 then 1.
    for (int camera = portrait ? 1 : 0, round = 0; round < 2; ++round, camera = 1 - camera) {
        EXPECT_EVENTUALLY(showsScene(studio, camera));
        // The viewer's picture has passed through the media server and follows the switch later,
        // which the repeated check allows for.
        EXPECT_EVENTUALLY(showsScene(sofa, camera));
        expectWhole(studio, u"caster-%1-%2"_s.arg(shape).arg(camera));
        expectWhole(sofa, u"watched-%1-%2"_s.arg(shape).arg(camera));
        studio.click(u"cameraButton"_s);
    }

    studio.click(u"exitButton"_s);
    studio.click(u"confirmButton"_s);
    viewer.awaitMessage(u"방송이 종료 되었습니다."_s);
    // The viewer's room closes because the caster has ended the broadcast; nobody pressed anything
    // in that window.
    expectRoomGone(viewer);
    expectRoomGone(client);
}

INSTANTIATE_TEST_SUITE_P(Room, TwoWindows, testing::Bool(),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
} // namespace pavilo::test
