#pragma once

#include "shell/AlertPopup.h"

#include <functional>

namespace pavilo {

class PopupLayer;

/// The client's one message box. The newest request wins, and the callbacks of a box that is replaced never run.
/// A callback runs after its box is gone. A box with an owner is taken down when the owner is destroyed.
class PopupManager {
public:
    using Callback = std::function<void()>;

    struct Box {
        QString msg;
        AlertType type = AlertType::Alert;
        QObject* owner = nullptr;
        Callback onConfirm;
        Callback onCancel;
        QString sub_msg;
        QString confirm_txt;
    };

    explicit PopupManager(PopupLayer& layer);

    void show(Box box);
    void alert(const QString& message, QObject* owner = nullptr, Callback onConfirm = {});
    void select(const QString& message, QObject* owner, Callback onConfirm, Callback onCancel = {});
    void progress(const QString& message, QObject* owner);
    /// For a wait that the user did not ask for: a message that they have yet to confirm stays instead.
    void progressUnlessMessage(const QString& message, QObject* owner);

    /// Takes down whatever box is open, without running its callbacks.
    void closePopup();
    /// Ends a wait without hiding a message that has replaced the progress box in the meantime.
    void closeProgress();

    /// The open box, or null.
    AlertPopup* alert_popup() const;

private:
    PopupLayer& m_layer;
};

} // namespace pavilo
