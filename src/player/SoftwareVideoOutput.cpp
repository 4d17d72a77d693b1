#include "player/SoftwareVideoOutput.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QVideoFrame>

namespace pavilo {

SoftwareVideoOutput::SoftwareVideoOutput(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void SoftwareVideoOutput::setSource(QObject* sink)
{
    auto* source = qobject_cast<QVideoSink*>(sink);
    if (source == m_source)
        return;
    if (m_source)
        m_source->disconnect(this);
    m_source = source;
    if (source)
        connect(source, &QVideoSink::videoFrameChanged, this, &QQuickItem::update);
    update();
    emit sourceChanged();
}

// The window scales the whole screen to fit, so its size sets ours in pixels, and a still picture must follow it.
void SoftwareVideoOutput::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    if (change != ItemSceneChange)
        return;
    for (const QMetaObject::Connection& resize : m_windowResizes)
        disconnect(resize);
    if (data.window) {
        m_windowResizes = {connect(data.window, &QWindow::widthChanged, this, &QQuickItem::update),
                           connect(data.window, &QWindow::heightChanged, this, &QQuickItem::update)};
    }
}

QSGNode* SoftwareVideoOutput::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const QImage image = m_source ? m_scaler.scale(m_source->videoFrame(), pixelSize()) : QImage();
    if (image.isNull()) {
        delete old;
        return nullptr;
    }

    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureIsOpaque));
    node->setOwnsTexture(true);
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
