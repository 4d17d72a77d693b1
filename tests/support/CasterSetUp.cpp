/*
 * Takes a client from the own-broadcast tab into the caster's room. Entering builds on
 * openSetUp(), so the form is touched only once the saved set-up has arrived and can no longer
 * overwrite it.
 */
#include "support/CasterSetUp.h"

#include "room/BroadcastSettingPage.h"
#include "support/TestClient.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {

BroadcastSettingPage& openSetUp(TestClient& client)
{
    client.navigator().selectTab(Tab::Cast);
    auto& page = client.awaitPage<BroadcastSettingPage>();
    client.await([&page] { return page.isLoaded(); }, u"the saved set-up"_s);
    return page;
}

void enterCasterRoom(TestClient& client, const std::function<void(BroadcastForm&)>& fillIn)
{
    BroadcastSettingPage& page = openSetUp(client);
    // Comes before the caller's changes, so that these can replace the title or clear it.
    if (page.form()->title.isEmpty())
        page.form()->title = u"시험 방송"_s;
    if (fillIn)
        fillIn(*page.form());
    page.broadCastStart();

    Navigator& navigator = client.navigator();
    // The route alone is not enough: the navigator must have settled too before the test goes on.
    client.await(
        [&] { return navigator.isSettled() && navigator.selectedStack().top().route == Route::BroadcastingView; },
        u"the caster's room"_s);
}

} // namespace pavilo::test
