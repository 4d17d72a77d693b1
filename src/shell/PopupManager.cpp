/*
 * Runs the message box over the popup layer. show() replaces the open box at once, while tell()
 * queues its message in m_told until showTold() finds no box open. Each box that goes down queues
 * another showTold(), which keeps the wait moving.
 */
#include "shell/PopupManager.h"

#include "shell/PopupLayer.h"

using namespace Qt::StringLiterals;

namespace pavilo {

PopupManager::PopupManager(PopupLayer& layer)
    : m_layer(layer)
{
}

void PopupManager::show(Box box)
{
    // Must come before the dismissal below, which would otherwise drop a told message for good.
    setToldAside();
    if (AlertPopup* shown = alert_popup())
        shown->dismiss();
    open(box);
}

void PopupManager::alert(const QString& message, QObject* owner, Callback onConfirm)
{
    show({message, AlertType::Alert, owner, std::move(onConfirm)});
}

void PopupManager::select(const QString& message, QObject* owner, Callback onConfirm, Callback onCancel)
{
    show({message, AlertType::Select, owner, std::move(onConfirm), std::move(onCancel)});
}

void PopupManager::progress(const QString& message, QObject* owner)
{
    show({message, AlertType::Progress, owner});
}

void PopupManager::progressUnlessMessage(const QString& message, QObject* owner)
{
    if (const AlertPopup* box = alert_popup(); !box || !box->confirmable())
        progress(message, owner);
}

void PopupManager::tell(Box box)
{
    // Read before the box is moved from; the QPointer made of it notices when the owner is
    // destroyed during the wait.
    QObject* owner = box.owner;
    m_told.push_back({std::move(box), owner});
    showTold();
}

void PopupManager::tell(const QString& message, QObject* owner, Callback onConfirm)
{
    tell({message, AlertType::Alert, owner, std::move(onConfirm)});
}

void PopupManager::closePopup()
{
    if (AlertPopup* box = alert_popup(); box && box != m_shownTold)
        box->dismiss();
}

void PopupManager::closeProgress()
{
    if (AlertPopup* box = alert_popup(); box && box->type == AlertType::Progress)
        box->dismiss();
}

AlertPopup* PopupManager::alert_popup() const
{
    return m_layer.find<AlertPopup>();
}

AlertPopup* PopupManager::open(const Box& box)
{
    auto popup = std::make_unique<AlertPopup>();
    popup->type = box.type;
    popup->msg = box.msg;
    popup->sub_msg = box.sub_msg;
    popup->confirm_txt = box.confirm_txt.isEmpty() ? u"확인"_s : box.confirm_txt;
    Popup* opened = m_layer.open(std::move(popup), box.owner,
                                 [onConfirm = box.onConfirm, onCancel = box.onCancel](bool confirmed, const QVariant&) {
                                     // A dismissed box sends no closed signal, so neither callback
                                     // runs.
                                     if (const Callback& callback = confirmed ? onConfirm : onCancel)
                                         callback();
                                 });
    // Whatever took the box down, and whatever its callback opened in its place, has had its turn by then.
    QObject::connect(opened, &Popup::takenDown, &m_context, [this] {
        // takenDown comes before closed, so a direct call would put the next message up before
        // this box's callback had run.
        QMetaObject::invokeMethod(
            &m_context, [this] { showTold(); }, Qt::QueuedConnection);
    });
    return static_cast<AlertPopup*>(opened);
}

void PopupManager::setToldAside()
{
    // While its own callback runs, an answered message may still exist but is no longer open; it
    // must not return to the queue.
    if (m_shownTold && m_shownTold->isOpen()) {
        m_told.push_front(std::move(m_shown));
        std::exchange(m_shownTold, nullptr)->dismiss();
    }
}

void PopupManager::showTold()
{
    // Opens at most one box, since an open one ends the loop; it goes round again only past
    // messages whose owner is gone.
    while (!alert_popup() && !m_told.empty()) {
        Told next = std::move(m_told.front());
        m_told.pop_front();
        // The raw pointer tells that there was an owner, the QPointer whether it still lives. A
        // message that never had one is shown.
        if (next.box.owner && !next.owner)
            continue;
        m_shownTold = open(next.box);
        // Kept whole, so that setToldAside() can queue it again.
        m_shown = std::move(next);
    }
}

} // namespace pavilo
