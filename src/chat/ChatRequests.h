#pragma once

#include <QObject>

namespace pavilo {

struct Services;

/// A viewer's two favours to the broadcast of the open room: the recommendation and the bookmark.
class ChatRequests : public QObject {
    Q_OBJECT

public:
    explicit ChatRequests(Services& services);

    /// Each visit may recommend once.
    void startVisit() { m_recommended = false; }

    void recommend();
    void addBookmark();

signals:
    void recommended();
    void bookmarked();

private:
    Services& m_services;
    bool m_recommended = false;
    bool m_recommending = false;
};

} // namespace pavilo
