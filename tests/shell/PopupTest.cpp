/*
 * Checks how message boxes and popups replace one another, wait and go away with their owners.
 * PopupManager shows its boxes through a PopupLayer, whose rows run from the bottom up. The
 * callbacks write their names into ran, so a test can see which of them ran and that the others
 * did not. Told messages come up through the event loop, so their tests read the box with shown().
 */
#include "shell/PopupLayer.h"
#include "shell/PopupManager.h"
#include "support/Wait.h"

using namespace Qt::StringLiterals;
using namespace pavilo;

namespace {

class Popups : public testing::Test {
protected:
    PopupManager::Callback note(const char* what)
    {
        // Captures the pointer alone, so what must outlive the callback, as a string literal does.
        return [this, what] { ran.append(what); };
    }

    /// The box that the user sees once the queued events have run; null when there is none.
    QString shown()
    {
        pavilo::test::processEvents();
        const AlertPopup* box = popups.alert_popup();
        return box ? box->msg : QString();
    }

    PopupLayer layer;
    PopupManager popups{layer};
    QObject owner;
    QStringList ran;
};

TEST_F(Popups, TheNewestBoxWinsAndACallbackMayOpenTheNext)
{
    popups.select(u"first"_s, &owner, note("first confirmed"), note("first cancelled"));
    popups.select(u"second"_s, &owner, {}, note("second cancelled"));
    EXPECT_EQ(layer.rowCount(), 1);
    popups.alert_popup()->close(true);
    // The second box has replaced the first, whose callbacks are dropped, and it has no confirm
    // callback of its own to run.
    EXPECT_EQ(ran, QStringList());

    popups.select(u"third"_s, &owner, note("third confirmed"), [this] { popups.alert(u"fourth"_s); });
    AlertPopup* third = popups.alert_popup();
    third->close(false);
    // The first close has run the cancel callback, which opened the fourth box. A second close of
    // the same box must neither confirm it nor take the fourth away.
    third->close(true);
    EXPECT_EQ(ran, QStringList());
    ASSERT_TRUE(popups.alert_popup());
    EXPECT_EQ(popups.alert_popup()->msg, u"fourth"_s);
}

TEST_F(Popups, EndingAWaitLeavesAMessageAlone)
{
    popups.progress(u"wait"_s, &owner);
    popups.closeProgress();
    EXPECT_FALSE(popups.alert_popup());

    popups.alert(u"fatal"_s);
    // Ends a progress box alone; the alert that has taken its place stays.
    popups.closeProgress();
    EXPECT_TRUE(popups.alert_popup());
}

TEST_F(Popups, APopupOpensBeneathTheBoxAndGoesSilentlyWithItsOwner)
{
    popups.alert(u"stays"_s);
    auto page = std::make_unique<QObject>();
    Popup* popup = layer.open(std::make_unique<Popup>(QString()), page.get(),
                              [this](bool, const QVariant&) { ran.append("closed"); });
    // Opened after the box, the popup still goes into row 0, beneath it.
    EXPECT_EQ(layer.index(0).data(Qt::UserRole).value<Popup*>(), popup);

    // The popup leaves with its owner and its callback does not run, so the box is the one row
    // left.
    page.reset();
    EXPECT_EQ(layer.rowCount(), 1);
    EXPECT_TRUE(popups.alert_popup());
    EXPECT_EQ(ran, QStringList());
}

// The service's boxes take each other's place; what the client tells of its own waits for them, and is answered.
TEST_F(Popups, AToldMessageWaitsForTheBoxOnShowAndComesBackAfterOneThatTakesItsPlace)
{
    popups.select(u"question"_s, &owner, note("question confirmed"));
    popups.tell(u"told"_s, nullptr, note("told confirmed"));
    EXPECT_EQ(shown(), u"question"_s);
    // Takes the place of the question for good, whereas the told message goes on waiting behind
    // it.
    popups.alert(u"newer"_s);
    EXPECT_EQ(shown(), u"newer"_s);
    popups.alert_popup()->close(true);
    EXPECT_EQ(shown(), u"told"_s);

    // Unlike the service's boxes, a told message is not removed by this call.
    popups.closePopup();
    EXPECT_EQ(shown(), u"told"_s);
    popups.progress(u"wait"_s, &owner);
    EXPECT_EQ(shown(), u"wait"_s);
    popups.closeProgress();
    EXPECT_EQ(shown(), u"told"_s);
    popups.alert_popup()->close(true);
    EXPECT_EQ(shown(), QString());
    // The told message was interrupted by the wait and shown again, yet its callback ran once. The
    // question was replaced, so it was not answered at all.
    EXPECT_EQ(ran, QStringList{u"told confirmed"_s});
}

TEST_F(Popups, ToldMessagesComeInTurnAndGoWithTheirOwners)
{
    auto page = std::make_unique<QObject>();
    popups.tell(u"first"_s, page.get());
    popups.tell(u"second"_s, page.get());
    popups.tell(u"third"_s);
    EXPECT_EQ(shown(), u"first"_s);
    // Takes away the message on show and also the second, which was still waiting. The third has
    // no owner and comes up next.
    page.reset();
    EXPECT_EQ(shown(), u"third"_s);
}

} // namespace
