#pragma once

#include "shell/Popup.h"

namespace pavilo {

enum class AlertType {
    Progress, ///< No button.
    Alert,    ///< A confirm button.
    Select,   ///< A confirm and a cancel button.
};

/// The message box. It closes with a commit when it is confirmed.
class AlertPopup : public pavilo::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through PopupManager")
    Q_PROPERTY(QString msg MEMBER msg CONSTANT)
    Q_PROPERTY(QString sub_msg MEMBER sub_msg CONSTANT)
    Q_PROPERTY(QString confirm_txt MEMBER confirm_txt CONSTANT)
    Q_PROPERTY(bool confirmable READ confirmable CONSTANT)
    Q_PROPERTY(bool cancellable READ cancellable CONSTANT)

public:
    AlertPopup()
        : Popup(QStringLiteral("Shell/AlertView.qml"))
    {
    }

    bool confirmable() const { return type != AlertType::Progress; }
    bool cancellable() const { return type == AlertType::Select; }

    AlertType type = AlertType::Progress;
    QString msg;
    QString sub_msg;
    QString confirm_txt;
};

} // namespace pavilo
