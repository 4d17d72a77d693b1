#pragma once

#include "media/ImageScaler.h"
#include "player/Player.h"

#include <QPointer>
#include <QQuickItem>

#include <array>

namespace pavilo {

/// Stretches a player's pictures over itself. It stands in for VideoOutput, which Qt Quick's software renderer skips.
/// Each picture is scaled once, off this thread, to the size that it is drawn at, and only when the window is drawn.
class SoftwareVideoOutput : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pavilo::Player* player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    explicit SoftwareVideoOutput(QQuickItem* parent = nullptr);

    Player* player() const { return m_player; }
    void setPlayer(Player* player);

    /// What is drawn, and the start time of its picture.
    const QImage& image() const { return m_scaler.image(); }
    qint64 imageTime() const { return m_scaler.imageTime(); }

signals:
    void playerChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSize pixelSize() const;

    QPointer<Player> m_player;
    bool m_pictureChanged = false;
    media::ImageScaler m_scaler;
    qint64 m_drawnImage = 0;
    std::array<QMetaObject::Connection, 2> m_windowResizes;
};

} // namespace pavilo
