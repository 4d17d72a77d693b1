#pragma once

#include <QString>
#include <QUrl>

namespace pavilo {

/// Partners' ids and nicknames end in "@" and the partner's name, which most rows leave out.
inline QString withoutSuffix(const QString& name)
{
    const qsizetype at = name.indexOf(u'@');
    return at > 0 ? name.left(at) : name;
}

inline QString casterText(const QString& nick, const QString& id)
{
    return nick + u'(' + id + u')';
}

/// Asks the picture server for that size. No address gives no picture.
inline QUrl scaledPicture(const QString& address, int width, int height, const QString& moreFields = {})
{
    if (address.isEmpty())
        return {};
    return QUrl(address + QStringLiteral("?param[width]=%1&param[height]=%2").arg(width).arg(height) + moreFields);
}

} // namespace pavilo
