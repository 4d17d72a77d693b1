#pragma once

#include <QStringList>

namespace pavilo {

class AppManager;
class Device;

/// Removes those of the packages that are still installed, on systems of SDK level 19 or more. Never reports a failure.
void removePrevApp(const Device& device, AppManager& appManager, const QStringList& packages);

} // namespace pavilo
