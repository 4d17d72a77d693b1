#pragma once

#include <QString>

namespace pavilo {

/// The native extension "com.kestrane.AppManager". What `flag` selects is the native side's business.
class AppManager {
public:
    virtual ~AppManager() = default;

    /// Comes before the other calls; false if the extension cannot be reached.
    virtual bool registerReceiver() = 0;
    /// Whether the package is installed.
    virtual bool remainApp(bool flag, const QString& target) = 0;
    virtual void removeApp(bool flag, const QString& target) = 0;
};

} // namespace pavilo
