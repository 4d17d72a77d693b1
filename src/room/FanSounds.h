#pragma once

#include "platform/Device.h"

namespace pavilo {

/// Greets the broadcaster's top fans; the code of any other info line plays nothing.
inline void playFanBgm(Device& device, const QString& msgcode)
{
    if (msgcode == u"kingFan")
        device.playSound(QStringLiteral("qrc:/assets/sounds/kingBgm.wav"));
    else if (msgcode == u"hotFan")
        device.playSound(QStringLiteral("qrc:/assets/sounds/hotBgm.wav"));
}

} // namespace pavilo
