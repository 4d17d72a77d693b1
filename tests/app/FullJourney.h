#pragma once

#include "support/TestClient.h"
#include "support/TestWindow.h"

#include <QSet>

#include <optional>

namespace pavilo {
class BroadcastingViewPage;
class LiveList;
} // namespace pavilo

namespace pavilo::test {

/// Takes a client with its window through every page and request, whatever the servers answer. A step that cannot
/// be taken is skipped, and each chapter first brings the client back, with sound answers, to where it can go on.
class FullJourney {
public:
    /// \a rewrite is given everything that the servers send in answer to the journey's own steps.
    explicit FullJourney(devserver::Rewrite rewrite);

    void run();

    /// The names of what has passed through the rewrite.
    const QSet<QString>& names() const { return m_names; }
    /// Called whenever the screen has been drawn after a step.
    std::function<void(TestWindow& window, const QString& step)> onStep;

private:
    void startUp();
    void logIn();
    void browse();
    void verify();
    void watch();
    void broadcast();

    LiveList& reloadList();
    void enter(const QString& code);
    void hearOthers(const QString& code);
    void spendHearts();
    void moderate();
    void switchChannel();

    void restart();
    void recoverAs(const QString& id);
    void awaitStream();
    /// Lets the answers come and that much time pass, draws the result, and takes down any message.
    void finishStep(const QString& name, std::chrono::milliseconds time = std::chrono::milliseconds(200));
    void drawLines(const QString& name);
    void confirm();
    void dismissPopups();
    template <typename Page>
    void on(const QString& name, const std::function<void(Page&)>& action);
    void inRoom(const QString& name, const std::function<void(BroadcastingViewPage&)>& action);

    DevServer m_server;
    TestClient m_client{m_server};
    std::optional<TestWindow> m_window;
    QSet<QString> m_names;
    bool m_rewriting = false;
};

} // namespace pavilo::test
