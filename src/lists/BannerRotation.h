#pragma once

#include "model/Environment.h"
#include "platform/Timer.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

class APIManager;

/// The pictures of the banner row, and which of them is shown.
class BannerRotation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the live list")
    Q_PROPERTY(QStringList pictures READ pictures NOTIFY picturesChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)

public:
    BannerRotation(Clock& clock, const APIManager& holders);

    void setBanners(const QList<Banner>& banners);
    QStringList pictures() const;
    int current() const { return m_current; }

    /// Starts from the first picture and turns for as long as the row exists.
    Q_INVOKABLE void showIn(QObject* row);
    Q_INVOKABLE void openLink();

signals:
    void picturesChanged();
    void currentChanged();

private:
    void restart();
    void setCurrent(int current);

    const APIManager& m_holders;
    QList<Banner> m_banners;
    int m_current = 0;
    QPointer<QObject> m_row;
    Timer m_timer;
};

} // namespace pavilo
