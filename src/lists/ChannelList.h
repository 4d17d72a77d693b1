#pragma once

#include "lists/WatchEntry.h"
#include "services/Label.h"

#include <QAbstractItemModel>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

/// What the live and favourites lists share: one fetch at a time of the media list, and a watch entry.
class ChannelList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its page")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool notResult READ notResult NOTIFY notResultChanged)

public:
    virtual QAbstractItemModel* rows() = 0;
    virtual bool busy() const { return m_reqOn || entering(); }
    /// A fetch has ended without a channel to show; a banner may still head the rows.
    bool notResult() const { return m_notResult; }
    bool fetching() const { return m_reqOn; }
    WatchEntry& entry() { return m_entry; }

    /// Abandons the entry under way and fetches anew, unless a fetch is running.
    Q_INVOKABLE virtual void init();
    /// The user wants to watch what that row shows.
    Q_INVOKABLE virtual void channelClick(int row) = 0;

signals:
    void busyChanged();
    void notResultChanged();

protected:
    ChannelList(Services& services, WatchSource source);

    void requestChannelListAPI();
    virtual Label mediaListLabel() const { return Label::MediaLive; }
    /// Given the `object` of an accepted answer. It must lead to endFetch().
    virtual void mediaListHandler(const QVariant& mediaList) = 0;
    virtual void setProgressView(bool) { }
    bool entering() const { return m_entry.busy(); }
    void endFetch() { setFetching(false); }
    void setNotResult(bool notResult);

    Services& services() const { return m_services; }

private:
    void setFetching(bool fetching);

    Services& m_services;
    WatchEntry m_entry;
    bool m_reqOn = false;
    bool m_notResult = false;
};

} // namespace pavilo
