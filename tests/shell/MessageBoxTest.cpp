/*
 * Shows a message too tall for its box and checks that the text scrolls inside it while the
 * buttons stay within the window. The same steps run upright and turned. The first box is
 * confirmed with the mouse and the second with the keyboard, and both add to one count.
 */
#include "shell/PopupManager.h"
#include "support/TestClient.h"
#include "support/TestWindow.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

QString numberedLines(int count, const QString& text)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines.append(u"%1. "_s.arg(line) + text);
    // There is no line break at the end, so the text has exactly count lines as long as none of
    // them wraps.
    return lines.join(u'\n');
}

TEST(MessageBox, ALongMessageScrollsInsideABoxThatStaysOnTheScreen)
{
    DevServer server;
    TestClient client{server};
    client.startAs(seed::Viewer);
    TestWindow window(client);
    FakeDevice& device = client.fake.device;
    device.setAspectRatio(Device::AspectRatio::Any);
    device.setAutoOrients(true);

    int confirmed = 0;
    for (const auto orientation : {Device::Orientation::Default, Device::Orientation::RotatedRight}) {
        SCOPED_TRACE(orientation == Device::Orientation::Default ? "upright" : "turned");
        device.setDeviceOrientation(orientation);
        client.services().popups.show({.msg = numberedLines(30, u"서버가 보낸 긴 안내문입니다."_s),
                                       .type = AlertType::Select,
                                       .onConfirm = [&] { ++confirmed; },
                                       .sub_msg = numberedLines(6, u"덧붙인 말"_s)});
        QQuickItem& messages = window.await(u"messages"_s);
        // The sizes and positions below mean something only once the layout has come to rest.
        window.settle();
        const QString shot = orientation == Device::Orientation::Default ? u"message-long"_s : u"message-long-turned"_s;
        window.screenshot(shot);

        for (const char* label : {"msgTxt", "subMsgTxt"}) {
            const QQuickItem& text = window.await(QString::fromLatin1(label));
            EXPECT_FALSE(text.property("truncated").toBool()) << label;
            // With label being a char pointer, the string_view makes this a comparison of text and
            // not of addresses.
            EXPECT_EQ(text.property("lineCount").toInt(), label == std::string_view("msgTxt") ? 30 : 6) << label;
        }
        // The part of the content that does not fit is also the furthest that contentY can go. It
        // must be above zero, or the wheel would have nothing to prove.
        const qreal hidden = messages.property("contentHeight").toReal() - messages.height();
        ASSERT_GT(hidden, 0);
        for (const char* button : {"confirmButton", "cancelButton"}) {
            const QQuickItem& item = window.await(QString::fromLatin1(button));
            // An item's own coordinates start at its corner, so the area is mapped to the scene
            // before it is held against the window.
            const QRectF area = item.mapRectToScene({{}, item.size()});
            EXPECT_TRUE(QRectF(QPointF(), window.size()).contains(area)) << button;
        }

        const QPoint over = messages.mapToScene(QRectF({}, messages.size()).center()).toPoint();
        // Twenty notches must end exactly at the last of the text and not run past it.
        window.wheel(over, -20);
        EXPECT_EQ(messages.property("contentY").toReal(), hidden);
        // The message still has the keyboard inside its scroller.
        if (orientation == Device::Orientation::Default)
            window.click(u"confirmButton"_s);
        else
            window.press(Qt::Key_Return);
    }
    // One for each orientation: the click and the Return key have each confirmed their box once.
    EXPECT_EQ(confirmed, 2);
}

} // namespace
