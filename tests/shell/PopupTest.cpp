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
        return [this, what] { ran.append(what); };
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
    EXPECT_EQ(ran, QStringList());

    popups.select(u"third"_s, &owner, note("third confirmed"), [this] { popups.alert(u"fourth"_s); });
    AlertPopup* third = popups.alert_popup();
    third->close(false);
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
    popups.closeProgress();
    EXPECT_TRUE(popups.alert_popup());
}

TEST_F(Popups, APopupOpensBeneathTheBoxAndGoesSilentlyWithItsOwner)
{
    popups.alert(u"stays"_s);
    auto page = std::make_unique<QObject>();
    Popup* popup = layer.open(std::make_unique<Popup>(QString()), page.get(),
                              [this](bool, const QVariant&) { ran.append("closed"); });
    EXPECT_EQ(layer.index(0).data(Qt::UserRole).value<Popup*>(), popup);

    page.reset();
    EXPECT_EQ(layer.rowCount(), 1);
    EXPECT_TRUE(popups.alert_popup());
    EXPECT_EQ(ran, QStringList());
}

} // namespace
