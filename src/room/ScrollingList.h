#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

/// A one-line marquee. It has no timer: while it runs, its view moves it once for every frame drawn.
class ScrollingList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QString list_txt READ list_txt NOTIFY runningChanged)
    Q_PROPERTY(double x READ x NOTIFY moved)

public:
    void startRolling(const QString& text, double startX, bool repeat = false);
    void stopRolling();
    /// \a textWidth is the width of `list_txt` as the view draws it.
    Q_INVOKABLE void enterFrameMoveHandler(double textWidth);

    bool running() const { return m_running; }
    QString list_txt() const { return m_text; }
    double x() const { return m_x; }

signals:
    void runningChanged();
    void moved();

private:
    QString m_text;
    double m_startX = 0;
    double m_x = 0;
    bool m_repeat = false;
    bool m_running = false;
};

} // namespace pavilo
