/*
 * Checks the QML controls by showing small snippets in a window, sending them mouse, wheel and key
 * events, and reading back properties and pixel colours. Items are found by objectName, so a
 * snippet names what its test has to reach. Sizes in the snippets are in the units of the design,
 * while centre() gives window positions; scale is the factor between the two.
 */
#include "Stage.h"

#include "model/Config.h"

#include <QSignalSpy>
#include <QTest>

namespace pavilo::test {
namespace {

class Controls : public Stage {
protected:
    // Positive notches move the content forward. A usual wheel reports 120 for one notch, negative
    // when it is turned towards the user, hence the sign. The delta is vertical for a horizontal
    // list too.
    void wheel(const char* name, int notches)
    {
        const QPoint at = centre(name);
        QWheelEvent event(at, window.mapToGlobal(at), {}, {0, -120 * notches}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    }
};

TEST_F(Controls, OutlinedButtonFollowsThePointer)
{
    show("AlertButtonSkin { objectName: 'button'; text: 'OK'; width: 300 }");
    const QPoint outside(300, 300);
    const QPointF face(30, 66);

    QTest::mouseMove(&window, outside);
    EXPECT_EQ(get("button", "labelColor"), Config::COLOR_ALERT_BUTTON_TXT);

    // A popup may open with its button under the pointer that opened it.
    QTest::mouseMove(&window, centre("button"));
    // The button knows that the pointer is over it but must look as it does at rest; the fill
    // comes with the press.
    ASSERT_TRUE(get("button", "hovered").toBool());
    EXPECT_EQ(get("button", "labelColor"), Config::COLOR_ALERT_BUTTON_TXT);
    EXPECT_EQ(colorAt("button", face), QColor(Qt::white));

    QTest::mousePress(&window, Qt::LeftButton, {}, centre("button"));
    EXPECT_EQ(get("button", "labelColor"), QColor(Qt::white));
    EXPECT_EQ(colorAt("button", face), Config::COLOR_ALERT_BUTTON_OVER);

    // The pointer leaves before the button is let go, and the face must not stay filled after
    // that.
    QTest::mouseMove(&window, outside);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, outside);
    EXPECT_EQ(colorAt("button", face), QColor(Qt::white));
}

TEST_F(Controls, SwitchAndCheckBoxFlipOnATap)
{
    show("MyToggleSwitchSkin { objectName: 'switch' } SimpleCheckBoxSkin { objectName: 'box'; y: 200; text: 'Label' }");
    // The same point is read before and after the tap, so the colour is known to come from the
    // tap.
    const QPointF thumb(24, 45);
    EXPECT_NE(colorAt("switch", thumb), Config::COLOR_TOGGLE_BTN);
    click("switch");
    EXPECT_EQ(colorAt("switch", thumb), Config::COLOR_TOGGLE_BTN);

    click("box");
    EXPECT_TRUE(get("box", "checked").toBool());
}

TEST_F(Controls, SegmentsShareTheBarAndLeaveTheChoiceToItsOwner)
{
    // An entry may be an object with a label or a plain string, and both must end up as the text
    // of their segment.
    show("ButtonbarSkin { objectName: 'bar'; width: 924; model: [{ label: 'a' }, { label: 'b' }, 'c'] }");
    QSignalSpy activated(find("bar"), SIGNAL(activated(int)));
    // Three segments of 300 take 900 of the 924 and leave 24 for the gaps.
    for (const char* segment : {"segment0", "segment1", "segment2"})
        EXPECT_EQ(get(segment, "width"), 300);
    EXPECT_EQ(get("segment1", "text"), "b");
    EXPECT_EQ(get("segment2", "text"), "c");

    click("segment0");
    click("segment2");
    // Segment 0 is the current one already, so its tap is not reported. The tap on segment 2 is,
    // but the selection stays until the owner sets currentIndex.
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0], 2);
    EXPECT_FALSE(get("segment2", "selected").toBool());

    find("bar")->setProperty("currentIndex", 2);
    EXPECT_TRUE(get("segment2", "selected").toBool());
    EXPECT_FALSE(get("segment0", "selected").toBool());
}

TEST_F(Controls, SegmentsWearTheThemeColourOnlyAtRest)
{
    const QColor theme = Config::COLOR_TOP_MENU_BAR_BTN;
    const QColor white(Qt::white);
    const QColor dark(0x1F, 0x20, 0x24);
    const QPoint away(200, 700);
    // The skins differ in the labels of their end segments; the middle label is dark at rest in
    // both.
    struct Bar {
        const char* skin;
        QColor endLabel;    ///< The end segments' label at rest,
        QColor endLitLabel; ///< and lit.
    };
    for (const Bar& bar :
         {Bar{"ButtonbarSkin", dark, dark}, Bar{"PopupButtonbarSkin", white, Config::COLOR_BUTTON_TXT}}) {
        SCOPED_TRACE(bar.skin);
        show(QByteArray(bar.skin) + " { objectName: 'bar'; width: 924; height: 108; model: ['a', 'b', 'c'] }");
        const QPointF face(20, 54);
        QTest::mouseMove(&window, away);
        // Segment 0 is selected from the start, so it is lit with no pointer near it, while the
        // other two wear the theme colour.
        EXPECT_EQ(colorAt("segment0", face), white);
        EXPECT_EQ(get("segment0", "labelColor"), bar.endLitLabel);
        for (const char* resting : {"segment1", "segment2"})
            EXPECT_EQ(colorAt(resting, face), theme) << resting;
        EXPECT_EQ(get("segment1", "labelColor"), dark);
        EXPECT_EQ(get("segment2", "labelColor"), bar.endLabel);

        // Pressed, an unselected segment is lit before any choice; let go outside, it rests again.
        QTest::mousePress(&window, Qt::LeftButton, {}, centre("segment2"));
        EXPECT_EQ(colorAt("segment2", face), white);
        EXPECT_EQ(get("segment2", "labelColor"), bar.endLitLabel);
        QTest::mouseMove(&window, away);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, away);
        EXPECT_EQ(colorAt("segment2", face), theme);
        EXPECT_EQ(get("segment2", "labelColor"), bar.endLabel);

        // Disabling dims an unselected segment by its opacity, and the selected one keeps its lit
        // label.
        find("bar")->setEnabled(false);
        EXPECT_EQ(get("segment1", "opacity"), 0.5);
        EXPECT_EQ(get("segment0", "labelColor"), bar.endLitLabel);
    }
}

TEST_F(Controls, TabBarStepsFromItsLightenedToItsPlainChromeColour)
{
    show("TabbedViewNavigatorTabBarSkin { objectName: 'bar'; height: 1020; chromeColor: 'black' }");
    // With black as the chrome colour, what is read is the lightening itself: 38 near the top, 25
    // at 492, and none at 508, past the step.
    EXPECT_EQ(colorAt("bar", {500, 12}), QColor(38, 38, 38));
    EXPECT_EQ(colorAt("bar", {500, 492}), QColor(25, 25, 25));
    EXPECT_EQ(colorAt("bar", {500, 508}), QColor(0, 0, 0));
}

TEST_F(Controls, DropDownOpensScaledOutsideItsClippingParentAndStaysOnScreen)
{
    // The parent clips to its own 132 units and sits low on the page. Rows drawn inside it would
    // be cut off, and there is no room for them below.
    show("Item { y: 1750; width: 480; height: 132; clip: true\n"
         "  DropDownListSkin { objectName: 'list'; model: ['a', 'b', 'c']; onActivated: i => currentIndex = i } }");
    // The rows exist only while the list is open, so finding one is the test for that.
    EXPECT_FALSE(find("row0"));

    click("list");
    ASSERT_EVENTUALLY(find("row2"));
    // The last row lies above the closed control, so the list has opened upwards.
    EXPECT_LT(centre("row2").y(), centre("list").y());
    // Outside its parent the list does not get the page's scale by itself. Rows 120 units high
    // must still be 120 * scale apart in the window, give or take a pixel for rounding.
    EXPECT_NEAR(centre("row2").y() - centre("row1").y(), 120 * scale, 1);

    click("row1");
    EXPECT_EQ(get("list", "text"), "b");
    EXPECT_FALSE(find("row0"));
}

TEST_F(Controls, DropDownClosesWithoutAPickAndKeepsThatInputFromThePage)
{
    // One counter takes the Escape key, the button's click and a pick from the list, so a value of
    // 0 rules out all three.
    show("objectName: 'page'; property int inputs; Keys.onEscapePressed: ++inputs\n"
         "PrimaryButton { objectName: 'button'; y: 1000; onClicked: ++parent.inputs }"
         "DropDownListSkin { objectName: 'list'; model: ['a', 'b']; onActivated: ++parent.inputs }");
    // A tap elsewhere, the Escape key and the hiding of the control itself must each close the
    // list.
    const std::function<void()> waysOut[] = {
        [&] { click("button"); },
        [&] { QTest::keyClick(&window, Qt::Key_Escape); },
        [&] { find("list")->setVisible(false); },
    };
    for (const auto& leave : waysOut) {
        click("list");
        ASSERT_EVENTUALLY(find("row0"));
        leave();
        // Lets the closing finish, and would also let an input that was passed on reach the page
        // before the count is read.
        processEvents();
        EXPECT_FALSE(find("row0"));
        EXPECT_EQ(get("page", "inputs"), 0);
    }
}

TEST_F(Controls, ListsTakeTheWheelAndStopAtTheirEnds)
{
    show("ScrollList { objectName: 'rows'; width: 500; height: 500; model: 10; delegate: Item { height: 100 } }"
         "HeartListSkin { objectName: 'strip'; y: 600; width: 500; height: 100; orientation: ListView.Horizontal;"
         "  model: 10; delegate: Item { width: 100 } }"
         "ScrollerSkin { objectName: 'page'; y: 800; width: 500; height: 500; contentHeight: 1000 }");
    // Each view shows 500 of 1000, so its position runs from 0 to 500. One notch moves it by 300,
    // five more would go far beyond and stop at 500, and nine back stop at 0.
    for (const auto& [view, position] : {std::pair("rows", "contentY"), {"strip", "contentX"}, {"page", "contentY"}}) {
        SCOPED_TRACE(view);
        wheel(view, 1);
        EXPECT_EQ(get(view, position), 300);
        wheel(view, 5);
        EXPECT_EQ(get(view, position), 500);
        wheel(view, -9);
        EXPECT_EQ(get(view, position), 0);
        // The wheel leaves no movement running that could carry the view on afterwards.
        EXPECT_FALSE(get(view, "moving").toBool());
    }
}

TEST_F(Controls, AShownBorderKeepsTheGroundAndTheRowsInsideItsLine)
{
    // Made with and without the border, and turned the other way later.
    for (const bool made : {true, false}) {
        const QByteArray list =
            "ChatListSkin { objectName: 'list'; width: 500; height: 300; model: 10;"
            "  delegate: Item { objectName: 'row' + index; required property int index; height: 100 }"
            "  backgroundColor: 'white'; borderVisible: ";
        show(list + (made ? "true }" : "false }"));
        QQuickItem* view = find("list");
        // The second pass changes the property on a list that already exists, which must give the
        // same layout as creating it that way.
        for (const bool border : {made, !made}) {
            SCOPED_TRACE(testing::Message() << "made " << made << ", border " << border);
            view->setProperty("borderVisible", border);
            EXPECT_EQ(get("border", "visible"), border);
            // The width of the line is read from the border item, and it must be 0 while the
            // border is off. The checks below then hold for both states with the same formula.
            const qreal inset = find("border")->property("border").value<QObject*>()->property("width").toReal();
            EXPECT_EQ(inset > 0, border);
            const QQuickItem* ground = find("background");
            EXPECT_EQ(ground->mapRectToItem(view, {{}, ground->size()}),
                      QRectF(inset, inset, 500 - 2 * inset, 300 - 2 * inset));
            // A list creates the rows near its view, so it is wound to the start before row0 is
            // looked up, and to the end before row9.
            wheel("list", -20);
            EXPECT_EQ(find("row0")->mapToItem(view, {}), QPointF(inset, inset));
            wheel("list", 20);
            const QQuickItem* last = find("row9");
            // The bottom edge of the last row has to stop at the line: 300 less the inset.
            EXPECT_EQ(last->mapToItem(view, {0, last->height()}), QPointF(inset, 300 - inset));
        }
    }
}

TEST_F(Controls, DialogSharesItsButtonRowAndSwallowsTaps)
{
    // The area behind fills the page and notes a press, so a tap that gets through the dialog
    // leaves a trace.
    show("MouseArea { objectName: 'behind'; anchors.fill: parent; property bool hit; onPressed: hit = true }"
         "MyPopupComponentSkin { DialogText { objectName: 'message'; text: 'Sure?' }"
         "  buttons: [AlertLeftButtonSkin { objectName: 'no'; text: 'No, not now' },"
         "            AlertRightButtonSkin { objectName: 'yes'; text: 'Y' }] }");
    // The labels differ much in length, yet both buttons must get the same width. The row may take
    // a moment to lay itself out, hence the wait.
    EXPECT_EVENTUALLY(get("no", "width") == 396 && get("yes", "width") == 396);
    // The message does nothing with a tap itself, so the dialog has to stop it.
    click("message");
    EXPECT_FALSE(get("behind", "hit").toBool());
}

TEST_F(Controls, BusyIndicatorRestsWhileItsPageIsHidden)
{
    show("Item { objectName: 'page'; BusyIndicator { objectName: 'busy' } }");
    EXPECT_TRUE(get("busy", "animating").toBool());
    // The indicator is not touched itself: an item is also hidden when its parent is, and that
    // must be enough to stop the animation.
    find("page")->setVisible(false);
    EXPECT_FALSE(get("busy", "animating").toBool());
}

} // namespace
} // namespace pavilo::test
