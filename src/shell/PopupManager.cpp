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
    closePopup();

    auto popup = std::make_unique<AlertPopup>();
    popup->type = box.type;
    popup->msg = box.msg;
    popup->sub_msg = box.sub_msg;
    popup->confirm_txt = box.confirm_txt.isEmpty() ? u"확인"_s : box.confirm_txt;
    m_layer.open(std::move(popup), box.owner, [box](bool confirmed, const QVariant&) {
        if (const Callback& callback = confirmed ? box.onConfirm : box.onCancel)
            callback();
    });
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

void PopupManager::closePopup()
{
    if (AlertPopup* box = alert_popup())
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

} // namespace pavilo
