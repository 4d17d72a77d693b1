/*
 * Logs three clients into one server and puts them in the same room before each test, which starts
 * only once each client's viewer list has three rows. The helpers read a client's viewer list and
 * chat lines through its room page, waiting where the data has yet to arrive from the server.
 */
#pragma once

#include "RoomFixture.h"

namespace pavilo::test {

/// A caster on air, watched by one of their managers and by a plain viewer.
class ThreeInARoom : public testing::Test {
protected:
    void SetUp() override
    {
        server.startMedia();
        caster.startAs(seed::Caster);
        // The room's code exists only once the caster is live, so this comes before the other two
        // can watch.
        code = goLive(caster).channelInfo().idx;
        manager.startAs(seed::Manager);
        watch(manager, code);
        viewer.startAs(seed::Viewer);
        watch(viewer, code);
        for (TestClient* client : everybody)
            ASSERT_EVENTUALLY(chat(*client).viewers()->rowCount() == 3);
    }

    static BroadcastingViewPage& room(TestClient& client) { return client.awaitPage<BroadcastingViewPage>(); }
    static ChattingComponent& chat(TestClient& client) { return *room(client).chatComponent(); }
    QString nick(const QString& id) { return server.account(id).nick; }

    /// The record that the client's viewer list holds, or will hold.
    static ChatUser listed(TestClient& client, const QString& id)
    {
        client.await([&] { return chat(client).viewers()->find(id) != nullptr; }, id);
        return *chat(client).viewers()->find(id);
    }

    /// Taps the user's row of the viewer list.
    static ChattingUserPopup& menuOn(TestClient& client, const QString& id)
    {
        // Waits for the row first, since the search below has no end of its own.
        listed(client, id);
        int row = 0;
        while (chat(client).viewers()->at(row).id != id)
            ++row;
        chat(client).viewerClick(row, {});
        return *room(client).userPopup();
    }

    static QStringList linesWith(TestClient& client, const QString& text)
    {
        QStringList lines;
        for (const LineRow& row : chat(client).lines()->rows()) {
            if (row.text.contains(text))
                lines << row.text;
        }
        return lines;
    }

    void expectLine(const QString& text) { expectLine(text, everybody); }
    static void expectLine(const QString& text, const QList<TestClient*>& clients)
    {
        for (TestClient* client : clients) {
            client->await([&] { return !linesWith(*client, text).isEmpty(); }, text);
            // The wait is over at the first line that contains the text; this then demands exactly
            // one such line with nothing around the text, so a line shown twice fails.
            EXPECT_EQ(linesWith(*client, text), QStringList{text});
        }
    }

    // Declared before the clients, so that it is built before them and destroyed after them.
    DevServer server;
    TestClient caster{server};
    TestClient manager{server};
    TestClient viewer{server};
    const QList<TestClient*> everybody{&caster, &manager, &viewer};
    QString code;
};

} // namespace pavilo::test
