#pragma once

#include "model/CollectionManager.h"
#include "shell/Popup.h"

namespace pavilo {

/// The room-password prompt. A commit carries the typed text.
class MyPopupComponent : public pavilo::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through SharedObj")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    MyPopupComponent(const QString& title, const QString& message);

    QString title() const { return m_title; }
    QString message() const { return m_message; }

private:
    QString m_title;
    QString m_message;
};

/// The notice before an adult broadcast. A commit accepts it.
class AlertAdultPopup : public pavilo::Popup {
    Q_OBJECT

public:
    AlertAdultPopup();
};

/// Lets the user pick one row. A commit carries the row's `num`.
class listSelectPopUp : public pavilo::Popup {
    Q_OBJECT
    QML_NAMED_ELEMENT(ListSelectPopUp)
    QML_UNCREATABLE("Opened through SharedObj")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)

public:
    listSelectPopUp(const QString& title, const QList<Option>& rows);

    QString title() const { return m_title; }
    QStringList labels() const;
    Q_INVOKABLE void choose(int position);

private:
    QString m_title;
    QList<Option> m_rows;
};

/// The first-run notice of the permissions that the client uses. A commit accepts it.
class PermissionPopup : public pavilo::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the live tab")
    Q_PROPERTY(QString txt READ txt CONSTANT)

public:
    explicit PermissionPopup(const QString& brand);

    QString txt() const { return m_txt; }

private:
    QString m_txt;
};

} // namespace pavilo
