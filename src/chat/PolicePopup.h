#pragma once

#include "shell/Popup.h"

namespace pavilo {

struct Services;

/// The form that reports a user to the service's operators. It never closes with a commit.
class PolicePopup : public pavilo::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the room")
    Q_PROPERTY(QStringList categories READ categories CONSTANT)

public:
    PolicePopup(Services& services, const QString& targetIdx);

    QStringList categories() const;
    /// `category` is a position in `categories`, or -1. The server judges the form, not we.
    Q_INVOKABLE void send(const QString& subject, const QString& contents, int category);

private:
    Services& m_services;
    QString m_targetIdx;
};

Popup* openMyAlertForPolice(Services& services, const QString& targetIdx, QObject* owner);

} // namespace pavilo
