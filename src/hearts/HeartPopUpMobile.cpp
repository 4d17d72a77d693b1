/*
 * Typed text becomes an amount, 0 when unreadable, and the base class refuses that or asks before
 * sending it.
 */
#include "hearts/HeartPopUpMobile.h"

#include "hearts/Amounts.h"

using namespace Qt::StringLiterals;

namespace pavilo {

HeartPopUpMobile::HeartPopUpMobile(Services& services, const Receiver& receiver)
    : SpendingPopup(u"Hearts/GiftPopupView.qml"_s, services, receiver)
{
}

void HeartPopUpMobile::give(const QString& amount)
{
    confirmAndSend(readAmount(amount));
}

} // namespace pavilo
