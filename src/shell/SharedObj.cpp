/*
 * Builds each shared popup and passes it with its owner and close handler to the popup layer,
 * which owns it from then on. The gift popup comes from the factory given at construction, which
 * must therefore be callable.
 */
#include "shell/SharedObj.h"

#include "shell/GenericPopups.h"

#include <QMetaMethod>

namespace pavilo {

SharedObj::SharedObj(PopupLayer& layer, GiftPopupFactory giftPopup)
    : m_layer(layer)
    , m_giftPopup(std::move(giftPopup))
{
}

Popup* SharedObj::nativeTextinputDigStart(const QString& title, const QString& message, QObject* owner,
                                          CloseHandler onClose)
{
    return m_layer.open(std::make_unique<MyPopupComponent>(title, message), owner, std::move(onClose));
}

Popup* SharedObj::openMyAlertAdult(QObject* owner, CloseHandler onClose)
{
    return m_layer.open(std::make_unique<AlertAdultPopup>(), owner, std::move(onClose));
}

Popup* SharedObj::openMyAlertForList(const QString& title, const QList<Option>& rows, QObject* owner,
                                     CloseHandler onClose)
{
    return m_layer.open(std::make_unique<listSelectPopUp>(title, rows), owner, std::move(onClose));
}

Popup* SharedObj::openMyAlertForPresent(const QString& casterIdx, QObject* owner, CloseHandler onClose)
{
    return m_layer.open(m_giftPopup(casterIdx), owner, std::move(onClose));
}

bool SharedObj::takesHeartOrders() const
{
    // True as soon as anything is connected to the signal, so a page that takes orders must
    // connect only while it is shown.
    return isSignalConnected(QMetaMethod::fromSignal(&SharedObj::orderHeart));
}

} // namespace pavilo
