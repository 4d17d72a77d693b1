/*
 * Drives the navigator with a page factory that records the routes it builds, to show when pages
 * are made and destroyed and which data they get. A push, a pop or a change of tab takes effect
 * once the navigator has settled, and page() waits for that. The stack of each tab outlives its
 * pages and holds the data from which a page is built again.
 */
#include "shell/Navigator.h"
#include "support/Wait.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace pavilo;

namespace {

/// Keeps what it is told to, as a page with a state of its own does.
template <typename Base>
class Keeping : public Base {
public:
    using Base::Base;
    using Base::keepData;
};

class Navigation : public testing::Test {
protected:
    Navigation()
    {
        navigator.start(
            [this](PageStack& stack) -> std::unique_ptr<Page> {
                built.append(stack.top().route);
                // Above the root of a tab the tests get a SubPage, which can pop itself and go
                // home. LiveList is a plain page at any depth.
                if (stack.depth() > 1 && stack.top().route != Route::LiveList)
                    return std::make_unique<Keeping<SubPage>>(stack, QString());
                return std::make_unique<Keeping<Page>>(stack, QString());
            },
            [this](Tab tab) { return tab != closedTab; });
    }

    // Take the page anew after each move, since a page that is covered or left gets destroyed.
    Page& page()
    {
        EXPECT_EVENTUALLY(navigator.isSettled());
        return *navigator.page();
    }

    QList<Route> built;
    Tab closedTab = Tab::Ranking;
    // Declared last, because its two callbacks use the members above.
    Navigator navigator;
};

TEST_F(Navigation, ACoveredOrLeftPageIsDestroyedAndBuiltAnewFromItsData)
{
    page().push(Route::AdultAuth, u"cert"_s);
    const QPointer covered = &page();
    page().push(Route::Login);
    EXPECT_TRUE(covered) << "destroyed inside its own call";
    // page() lets the push settle, and that destroys the covered page. Going back then builds a
    // new one from "cert".
    EXPECT_TRUE(page().handleBackKey());
    EXPECT_FALSE(covered);
    EXPECT_EQ(page().data(), u"cert"_s);

    const QPointer left = &page();
    navigator.selectTab(Tab::Settings);
    // Settings is at its root, so there is no step back to take and the key stays unhandled.
    EXPECT_FALSE(page().handleBackKey());
    EXPECT_FALSE(left);
    navigator.selectTab(Tab::Live);
    EXPECT_EQ(page().data(), u"cert"_s);
}

TEST_F(Navigation, WhatAPageKeepsIsTheDataOfItsNextBuildAndOfNoOtherPage)
{
    page().push(Route::Item, u"given"_s);
    dynamic_cast<Keeping<SubPage>&>(page()).keepData(u"kept"_s);
    navigator.selectTab(Tab::Settings);
    navigator.selectTab(Tab::Live);
    EXPECT_EQ(page().data(), u"kept"_s);

    // The same route at the same depth is another entry.
    auto& leaving = dynamic_cast<Keeping<SubPage>&>(page());
    leaving.pop();
    navigator.stack(Tab::Live).push(Route::Item, u"new"_s);
    // The popped page still exists here, as nothing has settled since. What it keeps now must not
    // land in the new entry, although route and depth are the same.
    leaving.keepData(u"stale"_s);
    EXPECT_EQ(page().data(), u"new"_s);
}

TEST_F(Navigation, SeveralStepsBuildOnlyTheLastPage)
{
    navigator.selectTab(Tab::Settings);
    page().push(Route::Item);
    auto& item = dynamic_cast<SubPage&>(page());
    built.clear();

    item.homeClickHandler();
    page();
    // The stack of Settings shrinks to its root on the way, yet that root page is not built,
    // because it would not be seen.
    EXPECT_EQ(built, QList{Route::LiveList});
    EXPECT_EQ(navigator.stack(Tab::Settings).depth(), 1);

    navigator.selectTab(Tab::Cast);
    page().backClickHandler();
    EXPECT_EQ(navigator.selectedTab(), Tab::Live);
    EXPECT_EQ(navigator.stack(Tab::Live).depth(), 2);
}

TEST_F(Navigation, ADoubleTapMovesOnceAndARefusedTabNotAtAll)
{
    Page& first = page();
    first.push(Route::MainNavi);
    // The first push has already covered this page, so its second one is ignored. The two pops
    // below work alike: they lead from Item to MainNavi and not on to LiveList.
    first.push(Route::MainNavi);
    page().push(Route::Item);
    Page& third = page();
    third.pop();
    third.pop();
    page();
    // The tab check refuses this one, so no page is built and the selected tab stays.
    navigator.selectTab(closedTab);

    page();
    EXPECT_EQ(built, (QList{Route::LiveList, Route::MainNavi, Route::Item, Route::MainNavi}));
    EXPECT_EQ(navigator.selectedTab(), Tab::Live);
}

} // namespace
