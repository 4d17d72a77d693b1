#pragma once

#include <functional>

namespace pavilo {
class BroadcastForm;
class BroadcastSettingPage;
} // namespace pavilo

namespace pavilo::test {

class TestClient;

/// Shows the own-broadcast tab of a logged-in client, and returns when the saved set-up has arrived.
BroadcastSettingPage& openSetUp(TestClient& client);

/// Goes on into the caster's room, which then shows its preview. A form without a title is given one.
///
///     enterCasterRoom(client, [](BroadcastForm& form) { form.changeViewMode(1); }); // portrait
void enterCasterRoom(TestClient& client, const std::function<void(BroadcastForm& form)>& fillIn = {});

} // namespace pavilo::test
