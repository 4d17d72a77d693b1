#pragma once

#include "media/ImageScaler.h"

#include <QPointer>
#include <QQuickItem>
#include <QVideoSink>

#include <array>

namespace pavilo {

/// Stretches a sink's pictures over itself. It stands in for VideoOutput, which Qt Quick's software renderer skips.
class SoftwareVideoOutput : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // A QVideoSink, a type that qmllint does not know.
    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit SoftwareVideoOutput(QQuickItem* parent = nullptr);

    QObject* source() const { return m_source; }
    void setSource(QObject* sink);

signals:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSize pixelSize() const;

    QPointer<QVideoSink> m_source;
    media::ImageScaler m_scaler;
    std::array<QMetaObject::Connection, 2> m_windowResizes;
};

} // namespace pavilo
