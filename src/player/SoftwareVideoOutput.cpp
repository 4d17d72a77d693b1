#include "player/SoftwareVideoOutput.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace pavilo {

SoftwareVideoOutput::SoftwareVideoOutput(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(&m_scaler, &media::ImageScaler::imageChanged, this, &QQuickItem::update);
}

void SoftwareVideoOutput::setPlayer(Player* player)
{
    if (player == m_player)
        return;
    if (m_player)
        m_player->disconnect(this);
    m_player = player;
    const auto pictureChanged = [this] {
        m_pictureChanged = true;
        polish();
    };
    if (player) {
        connect(player, &Player::pictureChanged, this, pictureChanged);
        pictureChanged();
    } else {
        m_scaler.show({});
    }
    emit playerChanged();
}

// The window scales the whole screen to fit, so its size sets ours in pixels, and a still picture must follow it.
void SoftwareVideoOutput::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
        polish();
    if (change != ItemSceneChange)
        return;
    for (const QMetaObject::Connection& resize : m_windowResizes)
        disconnect(resize);
    if (data.window) {
        m_windowResizes = {connect(data.window, &QWindow::widthChanged, this, &QQuickItem::polish),
                           connect(data.window, &QWindow::heightChanged, this, &QQuickItem::polish)};
    }
}

// Only a window that is drawn polishes its items, so a minimised one has nothing scaled.
void SoftwareVideoOutput::updatePolish()
{
    m_scaler.setSize(window() ? pixelSize() : QSize());
    if (std::exchange(m_pictureChanged, false))
        m_scaler.show(m_player ? m_player->picture() : media::Picture());
}

QSGNode* SoftwareVideoOutput::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const QImage& image = m_scaler.image();
    if (image.isNull()) {
        delete old;
        return nullptr;
    }

    auto* node = static_cast<QSGImageNode*>(old);
    if (!node || m_drawnImage != image.cacheKey()) {
        if (!node)
            node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureIsOpaque));
        node->setOwnsTexture(true);
        m_drawnImage = image.cacheKey();
    }
    node->setRect(boundingRect());
    return node;
}

// Along the item's own sides, however it is turned. An odd aspect can make it far larger than the window.
QSize SoftwareVideoOutput::pixelSize() const
{
    const auto pixelsTo = [this](QPointF corner) {
        const qreal length = QLineF(mapToScene({}), mapToScene(corner)).length();
        const qreal most = 2 * std::max(window()->width(), window()->height());
        return qRound(std::min(length, most) * window()->effectiveDevicePixelRatio());
    };
    return {pixelsTo({width(), 0}), pixelsTo({0, height()})};
}

} // namespace pavilo
