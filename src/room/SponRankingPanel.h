#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

struct Answer;
struct Services;

/// The panel of the broadcast's top sponsors, and the request that fills it.
class SponRankingPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit SponRankingPanel(Services& services);

    bool isShown() const { return m_shown; }
    QString title() const { return m_title; }
    /// One `SponsorRow` each.
    QVariantList rows() const { return m_rows; }

    /// Asks for the ranking; its arrival shows a hidden panel and hides a shown one.
    Q_INVOKABLE void clickViewSponRanking();
    Q_INVOKABLE void send();
    Q_INVOKABLE void hide();

signals:
    void changed();
    /// `APIManager::spon_ranking_data` is to go into the chat.
    void sendRequested();

private:
    void mediaGetTopRankingHandler(const Answer& answer);

    Services& m_services;
    bool m_shown = false;
    QString m_title;
    QVariantList m_rows;
};

} // namespace pavilo
