#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

struct ChannelInfo;

/// What the room says about its broadcast.
class RoomHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(QString broad_title MEMBER broad_title NOTIFY changed)
    Q_PROPERTY(QString caster_name MEMBER caster_name NOTIFY changed)
    Q_PROPERTY(QUrl casterPicture MEMBER casterPicture NOTIFY changed)
    Q_PROPERTY(bool adult_on MEMBER adult_on NOTIFY changed)
    Q_PROPERTY(QString viewCnt MEMBER viewCnt NOTIFY viewCntChanged)

public:
    void setChannel(const ChannelInfo& channel);
    void setViewPeople(int present);

    QString broad_title;
    QString caster_name;
    QUrl casterPicture;
    bool adult_on = false;
    /// "43/300"; empty until the chat has told who is present.
    QString viewCnt;

signals:
    void changed();
    void viewCntChanged();

private:
    int m_userMax = 0;
};

} // namespace pavilo
