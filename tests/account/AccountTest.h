/*
 * Gives the account tests a server, a client connected to it and short ways to the client's login
 * state, so that a test need only start the client and act.
 */
#pragma once

#include "services/APIManager.h"
#include "services/Application.h"
#include "shell/LocalStore.h"
#include "support/TestClient.h"

namespace pavilo::test {

class AccountTest : public testing::Test {
protected:
    template <typename T>
    T& open(Route route, const QVariant& data = {})
    {
        client.navigator().selectedStack().push(route, data);
        return client.awaitPage<T>();
    }

    LocalStore& store() { return client.services().store; }
    APIManager& holders() { return client.services().holders; }
    bool loggedIn() { return client.services().app.login_on; }

    /// The last part of the path of each address that the browser was given.
    QStringList openedPages() const
    {
        QStringList names;
        for (const QUrl& url : client.fake.device.openedUrls)
            names.append(url.fileName());
        return names;
    }

    // The order matters: the client is built from the server and, being declared after it, is
    // destroyed first.
    DevServer server;
    TestClient client{server};
};

} // namespace pavilo::test
