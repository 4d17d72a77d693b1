#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

/// The state and actions of one modal popup. It is opened once, through the popup layer, and never reused.
class Popup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(QUrl view READ view CONSTANT)

public:
    /// `view` is the QML file below Pavilo/, such as "Shell/AlertView.qml". It is a PopupCard (or has that
    /// one's `screenSize`), gets the popup as its property `popup`, sizes itself, and is centred on the screen.
    explicit Popup(const QString& view);

    QUrl view() const { return m_view; }
    bool isOpen() const { return m_open; }

    /// Takes the popup down and reports its result. A second close does nothing.
    Q_INVOKABLE void close(bool commit = false, const QVariant& data = {});
    /// Takes the popup down without a result.
    void dismiss();

signals:
    void takenDown();
    void closed(bool commit, const QVariant& data);

private:
    QUrl m_view;
    bool m_open = true;
};

} // namespace pavilo
