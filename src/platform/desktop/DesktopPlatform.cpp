#include "desktop/DesktopPlatform.h"

#include "desktop/Renderer.h"

#include <QDir>
#include <QStandardPaths>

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

} // namespace

DesktopPlatform::DesktopPlatform(const QString& profileDir)
    : m_profileDir(openProfile(profileDir))
    , m_keyStorage(m_device.applicationId(), m_profileDir)
    , m_instance(m_profileDir)
{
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
