#pragma once

#include "hearts/SpendingPopup.h"

namespace pavilo {

/// The small popup that gives hearts to a favourite broadcaster, outside a room.
class HeartPopUpMobile : public pavilo::SpendingPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through SharedObj")

public:
    HeartPopUpMobile(Services& services, const Receiver& receiver);

    Q_INVOKABLE void give(const QString& amount);
};

} // namespace pavilo
