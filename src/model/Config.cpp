/*
 * Fills the settings from the edition's UTF-8 constants and expands the heart amounts into picker
 * entries.
 */
#include "model/Config.h"

#include "Edition.h"

using namespace Qt::StringLiterals;

namespace pavilo {

// Package names are separated by semicolons and empty pieces are dropped, so "a;;b" gives two
// names.
Config::Config()
    : PARTNER_CODE(QString::fromUtf8(edition::partnerCode))
    , ENV_URL(QString::fromUtf8(edition::envUrl))
    , PARTNER_SITE(QString::fromUtf8(edition::partnerSite))
    , COPYRIGHT(QString::fromUtf8(edition::copyright))
    , LOGIN_TXT(u"파빌로"_s)
    , PREV_APP_NAME(QString::fromUtf8(edition::earlierPackages).split(u';', Qt::SkipEmptyParts))
{
}

QStringList Config::thumb_arr()
{
    QStringList entries;
    // The order of `heart_arr` is kept: 82, 85, 90 becomes "82", "85_m", "85_w", "90".
    for (const int amount : heart_arr) {
        const QString entry = QString::number(amount);
        if (hasGenderedSticker(amount))
            entries << entry + u"_m"_s << entry + u"_w"_s;
        else
            entries << entry;
    }
    return entries;
}

} // namespace pavilo
