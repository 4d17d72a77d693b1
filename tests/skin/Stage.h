#pragma once

#include "support/Wait.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace pavilo::test {

/// Shows QML in a window, scaled down as the client's is, and fails the test on any QML warning.
class Stage : public testing::Test {
protected:
    static constexpr qreal scale = 0.45;

    Stage();

    /// Shows the given children of a 1080 × 1920 screen.
    void show(const QByteArray& children);
    void showFile(const QString& path);

    /// The item of that object name anywhere in the window, or null.
    QQuickItem* find(const char* name) const;
    QVariant get(const char* name, const char* property) const;
    QPoint centre(const char* name) const;
    void click(const char* name);
    void type(const QByteArray& keys);
    /// The colour on screen at a point of the item, in its design pixels.
    QColor colorAt(const char* name, QPointF point);

    /// Warnings that contain this text are let through.
    const char* expectedWarning = nullptr;
    QQmlEngine engine;
    QQuickWindow window;

private:
    void present(QQmlComponent& component);

    std::unique_ptr<QQuickItem> m_root;
};

} // namespace pavilo::test
