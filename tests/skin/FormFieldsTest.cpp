/*
 * Types, clicks and closes the keyboard on the two line inputs of the skin, and counts their
 * signals with spies. Each test shows its own QML first, since the spies attach to an item found
 * in the window. Keys go to whichever item has the focus, so a click on the field comes before
 * typing.
 */
#include "Stage.h"

#include <QSignalSpy>
#include <QTest>

namespace pavilo::test {
namespace {

using FormFields = Stage;

TEST_F(FormFields, BoxInputReportsEachEditByTheUserAndNoneByCode)
{
    show("BoxLineTextInput { objectName: 'field'; restrict: '0-9'; maxChars: 4 }");
    QSignalSpy edits(find("field"), SIGNAL(returnChange()));

    find("field")->setProperty("text", "7");
    EXPECT_EQ(edits.count(), 0);

    click("field");
    // The restriction drops "a" and "-", so "7" becomes "712" with two reports, one for each digit
    // let in.
    type("1a-2");
    EXPECT_EQ(get("field", "text"), "712");
    EXPECT_EQ(edits.count(), 2);

    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(edits.count(), 3);

    // After the backspace the text is "71"; "3" and "4" fill it up to four characters, and "5" and
    // "6" are dropped.
    type("3456");
    EXPECT_EQ(get("field", "text"), "7134");
}

TEST_F(FormFields, LineInputReportsEditsForGoodOnceAskedTo)
{
    show("BottomLineTextInput { objectName: 'field' }"
         "BottomLineTextInput { objectName: 'asked'; y: 200; change: true }");
    QSignalSpy edits(find("field"), SIGNAL(returnChange()));
    click("field");
    type("a");
    EXPECT_EQ(edits.count(), 0);

    // Setting the property to false must not stop the reports, and setting it to true again must
    // not double them.
    for (const bool change : {true, false, true}) {
        edits.clear();
        find("field")->setProperty("change", change);
        type("b");
        EXPECT_EQ(edits.count(), 1);
    }

    QSignalSpy askedEdits(find("asked"), SIGNAL(returnChange()));
    click("asked");
    type("a");
    EXPECT_EQ(askedEdits.count(), 1);
}

TEST_F(FormFields, EnterAndAClosingKeyboardTakeTheFocusAway)
{
    show("BoxLineTextInput { objectName: 'field' }");
    QSignalSpy accepted(find("field"), SIGNAL(accepted()));

    click("field");
    ASSERT_TRUE(find("field")->hasActiveFocus());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(window.activeFocusItem(), window.contentItem());
    EXPECT_EQ(accepted.count(), 1);

    click("field");
    ASSERT_TRUE(find("field")->hasActiveFocus());
    // Emitted by hand, as the test opens no on-screen keyboard whose closing would send it.
    emit QGuiApplication::inputMethod()->visibleChanged();
    EXPECT_EQ(window.activeFocusItem(), window.contentItem());
}

} // namespace
} // namespace pavilo::test
