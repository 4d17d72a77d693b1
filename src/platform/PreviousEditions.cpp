#include "platform/PreviousEditions.h"

#include "platform/AppManager.h"
#include "platform/Device.h"
#include "platform/NativeDeviceInfo.h"

namespace pavilo {

namespace {

constexpr int firstSdkWithRemoval = 19;

bool allowsRemoval(const QString& sdkVersion)
{
    // A level that is a name instead of a number belongs to a preview, hence a recent system.
    bool isNumber = false;
    const double level = sdkVersion.toDouble(&isNumber);
    return !sdkVersion.trimmed().isEmpty() && !(isNumber && level < firstSdkWithRemoval);
}

} // namespace

void removePrevApp(const Device& device, AppManager& appManager, const QStringList& packages)
{
    const auto info = NativeDeviceInfo::parse(device.buildProperties().value_or(QString()));
    if (!allowsRemoval(info.value(NativeDeviceProperty::OS_SDK_VERSION)) || !appManager.registerReceiver())
        return;

    for (const QString& package : packages) {
        if (appManager.remainApp(true, package))
            appManager.removeApp(true, package);
    }
}

} // namespace pavilo
