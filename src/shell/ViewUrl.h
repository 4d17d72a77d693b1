#pragma once

#include <QUrl>

namespace pavilo {

/// The address of one of our QML files, from its path below Pavilo/.
inline QUrl viewUrl(const QString& path)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Pavilo/") + path);
}

} // namespace pavilo
