#include "desktop/DesktopPlatform.h"

#include "desktop/Renderer.h"

#include <QDir>
#include <QStandardPaths>

#include <malloc.h>

namespace pavilo {

namespace {

// Canonical, because the path names the profile's keyring entry and socket however it was spelt.
QString openProfile(const QString& name)
{
    const QDir dataHome(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QDir dir(name.isEmpty() ? dataHome.filePath(QStringLiteral(PAVILO_APP_ID)) : name);
    if (!dir.exists() && dir.mkpath(dir.absolutePath()))
        QFile::setPermissions(dir.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir.exists() ? dir.canonicalPath() : dir.absolutePath();
}

// glibc raises the size from which it maps a block of its own each time such a block is freed. The large blocks that a
// busy room frees many times a second then come from the heap, which grows for as long as the room lasts with no more
// memory in use. Setting the threshold, even to its usual value, fixes it.
void keepLargeBlocksOutOfTheHeap()
{
    constexpr int threshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, threshold);
}

} // namespace

DesktopPlatform::DesktopPlatform(const QString& profileDir)
    : m_profileDir(openProfile(profileDir))
    , m_keyStorage(m_device.applicationId(), m_profileDir)
    , m_instance(m_profileDir)
{
    keepLargeBlocksOutOfTheHeap();
    chooseRenderer();
    QObject::connect(&m_instance, &SingleInstance::launchedAgain, &m_device, &DesktopDevice::launch);
}

SingleInstance::Claim DesktopPlatform::claim(const QString& launchUrl)
{
    const SingleInstance::Claim claim = m_instance.claim(launchUrl);
    if (claim == SingleInstance::Claim::Granted)
        m_device.launch(launchUrl);
    return claim;
}

} // namespace pavilo
