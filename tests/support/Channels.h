#pragma once

#include "devserver/Script.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace pavilo {
class LiveList;
class LiveListComponent;
} // namespace pavilo

namespace pavilo::devserver {
class DevServer;
}

namespace pavilo::test {

class TestClient;

/// The row that shows the channel, or -1.
int rowOf(LiveList& list, const QString& code);
/// Waits for the list's fetch, and moves the clock on by the 10 ms a row that a first fill takes.
void awaitRows(TestClient& client, LiveList& list);
/// Selects the live tab and returns its list, filled.
LiveListComponent& awaitLiveList(TestClient& client);

/// Taps the channel's row, and leaves what follows to the test.
void tapChannel(TestClient& client, LiveList& list, const QString& code);
/// The same on the live tab, reloading its list if the channel is newer than that.
void tapChannel(TestClient& client, const QString& code);
/// Taps a paid channel with \a tap and confirms its price; the server holds the "spon" that it sent. \a meanwhile
/// runs while the price is on the screen.
devserver::Hold payHeld(devserver::DevServer& server, TestClient& client, const std::function<void()>& tap,
                        const std::function<void()>& meanwhile = {});
/// The steps of an entry's way to a channel of the other application server: its connect, its login there, and its
/// watch request. Each is a name that holdStep() takes.
const QStringList& stepsToOtherServer();
std::string stepName(const testing::TestParamInfo<QString>& info);
/// Holds the next of that step.
devserver::Hold holdStep(devserver::DevServer& server, const QString& step);
/// Marks the server's next answer to \a request. The result tells whether the client has taken that answer in, and
/// holds while no later answer has come.
std::function<bool()> markNext(devserver::DevServer& server, TestClient& client, const QString& request);
/// Taps it on the live tab, accepts the adult notice, types the password, and returns when the room is shown.
void enterChannel(TestClient& client, const QString& code, const QString& password = {});

} // namespace pavilo::test
