/*
 * Changes the network under the client and answers permission requests from the lists that the
 * test has set.
 */
#include "support/FakeDevice.h"

namespace pavilo::test {

void FakeDevice::changeNetwork(const QList<NetworkInterface>& now)
{
    interfaces = now;
    emit networkChanged();
}

void FakeDevice::requestPermission(Permission permission, QObject* context, std::function<void(bool)> done)
{
    permissionRequests.append(permission);
    const bool allowed = !refused.contains(permission);
    if (allowed && !hasPermission(permission))
        granted.append(permission);
    // Queued, so the answer comes after this function has returned, and not at all if the context
    // is destroyed first.
    QMetaObject::invokeMethod(context, std::bind_front(std::move(done), allowed), Qt::QueuedConnection);
}

} // namespace pavilo::test
