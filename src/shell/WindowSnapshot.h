#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

/// A still picture of the window. It stands in for a page that has been destroyed while the next one slides in.
class WindowSnapshot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WindowSnapshot(QQuickItem* parent = nullptr);

    /// Returns false when the window shows nothing.
    Q_INVOKABLE bool take();
    Q_INVOKABLE void release();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage m_picture;
    qint64 m_uploaded = 0;
};

} // namespace pavilo
