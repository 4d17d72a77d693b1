#pragma once

#include "bench/subjects/FrameWatch.h"
#include "bench/subjects/LineCheck.h"

#include <optional>

class QQuickItem;

namespace pavilo {
class BroadcastingViewPage;
class LiveList;
class MainWindow;
class PAVILO_ANDROID;
} // namespace pavilo

namespace pavilo::bench {

/// Uses the client as pavilo-bench tells it to, and only through what the client has anyway. Between commands it does
/// no more than count.
class Driver : public QObject {
public:
    /// Without a window only "host" works.
    Driver(PAVILO_ANDROID& client, MainWindow* window);

private:
    void obey(const QString& command, const QString& argument);
    /// Scrolls the live list to the channel, and waits for the screen to come to rest.
    void aim(const QString& code);
    void tap();
    /// Joins the channel's chat as its caster.
    void host(const QString& code);
    void openSettings();
    void awaitLine(int number);

    int awaitRowOf(const QString& code);
    bool isRowShown() const;
    QQuickItem* rowItem(int row) const;
    QQuickItem* item(const QString& name) const;
    LiveList* liveList() const;
    BroadcastingViewPage* room() const;

    PAVILO_ANDROID& m_client;
    MainWindow* m_window;
    std::optional<FrameWatch> m_frames;
    std::optional<LineCheck> m_lines;
    QPointF m_target;
};

} // namespace pavilo::bench
