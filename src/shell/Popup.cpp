/*
 * Ends a popup once: close() sends takenDown before closed, so a result handler finds it already
 * off the layer.
 */
#include "shell/Popup.h"

#include "shell/ViewUrl.h"

namespace pavilo {

Popup::Popup(const QString& view)
    : m_view(viewUrl(view))
{
}

void Popup::close(bool commit, const QVariant& data)
{
    if (!m_open)
        return;
    dismiss();
    emit closed(commit, data);
}

void Popup::dismiss()
{
    if (std::exchange(m_open, false))
        emit takenDown();
}

} // namespace pavilo
