/*
 * Keeps a grab of the window in m_picture and turns it into a texture node at the item's next
 * paint, which take() and release() both ask for through update().
 */
#include "shell/WindowSnapshot.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace pavilo {

WindowSnapshot::WindowSnapshot(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

bool WindowSnapshot::take()
{
    m_picture = window() && window()->isExposed() ? window()->grabWindow() : QImage();
    update();
    return !m_picture.isNull();
}

void WindowSnapshot::release()
{
    m_picture = {};
    update();
}

QSGNode* WindowSnapshot::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    // A new grab or a release changes the key, so the node with the outdated texture goes; a mere
    // resize keeps it and only moves the rectangle.
    if (m_picture.cacheKey() != m_uploaded) {
        delete std::exchange(node, nullptr);
        m_uploaded = m_picture.cacheKey();
    }
    if (m_picture.isNull())
        return nullptr;

    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(m_picture, QQuickWindow::TextureIsOpaque));
        node->setOwnsTexture(true);
    }
    node->setRect(boundingRect());
    return node;
}

} // namespace pavilo
