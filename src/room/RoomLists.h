#pragma once

#include "lists/LiveList.h"
#include "room/FavorCastListComponent.h"

namespace pavilo {

/// The room's second and third tabs, from which a viewer moves on to another broadcast.
class RoomLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(pavilo::ChannelList* liveListComponent READ liveListComponent CONSTANT)
    Q_PROPERTY(pavilo::ChannelList* favorListComponent READ favorListComponent CONSTANT)

public:
    explicit RoomLists(Services& services);

    LiveList* liveListComponent() { return &m_live; }
    FavorList* favorListComponent() { return &m_favourites; }

    /// Loads the list of that RoomLayout::RoomTab anew.
    void tabShown(int tab);
    void setCarryOver(const WatchEntry::CarryOver& open);

signals:
    void switchAccepted(const pavilo::Admission& admission);

private:
    void follow(ChannelList& list, ChannelList& other);

    LiveList m_live;
    FavorCastListComponent m_favourites;
};

} // namespace pavilo
