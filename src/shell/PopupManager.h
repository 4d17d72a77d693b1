#pragma once

#include "shell/AlertPopup.h"

#include <QPointer>

#include <deque>
#include <functional>

namespace pavilo {

class PopupLayer;

/// The client's one message box. The newest request wins, and the callbacks of a box that is replaced never run.
/// A callback runs after its box is gone. A box with an owner is taken down when the owner is destroyed.
///
/// What this client tells beyond the service's own messages goes by tell(): such a message waits for the box on show
/// to go, rather than take its place, and a box that does take its place puts it back at the head of the wait.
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

    /// A message of this client's own, such as the word on a spend answered after its popup had gone. It is shown
    /// once no other box is, and stays until it is answered or its owner goes.
    void tell(Box box);
    void tell(const QString& message, QObject* owner = nullptr, Callback onConfirm = {});

    /// Takes down the open box without running its callbacks; a message told by tell() stays.
    void closePopup();
    /// Ends a wait without hiding a message that has replaced the progress box in the meantime.
    void closeProgress();

    /// The open box, or null.
    AlertPopup* alert_popup() const;

private:
    struct Told {
        Box box;
        QPointer<QObject> owner;
    };

    AlertPopup* open(const Box& box);
    void setToldAside();
    void showTold();

    PopupLayer& m_layer;
    /// Queued calls go with the manager.
    QObject m_context;
    std::deque<Told> m_told;
    QPointer<AlertPopup> m_shownTold;
    Told m_shown;
};

} // namespace pavilo
