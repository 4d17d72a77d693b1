/*
 * Steps through the banners every three seconds while a row exists to show them and there is more
 * than one. New banners or a new row both start again at the first.
 */
#include "lists/BannerRotation.h"

#include "services/APIManager.h"

#include <QUrl>

using namespace std::chrono_literals;

namespace pavilo {

// The modulo needs a non-empty list, which restart() ensures by running the timer for two banners
// or more; with three, 2 is followed by 0.
BannerRotation::BannerRotation(Clock& clock, const APIManager& holders)
    : m_holders(holders)
    , m_timer(clock, [this] { setCurrent((m_current + 1) % int(m_banners.size())); })
{
}

void BannerRotation::setBanners(const QList<Banner>& banners)
{
    const QStringList before = pictures();
    m_banners = banners;
    restart();
    if (pictures() != before)
        emit picturesChanged();
}

QStringList BannerRotation::pictures() const
{
    QStringList addresses;
    for (const Banner& banner : m_banners)
        addresses.append(banner.urlImg);
    return addresses;
}

void BannerRotation::showIn(QObject* row)
{
    m_row = row;
    // A list makes the new row before it lets go of the old one.
    connect(row, &QObject::destroyed, this, [this] {
        // Null only when the destroyed row was the latest one; a successor keeps the timer going.
        if (!m_row)
            m_timer.stop();
    });
    restart();
}

void BannerRotation::openLink()
{
    m_holders.openUrl(QUrl(m_banners.value(m_current).urlWeb));
}

void BannerRotation::restart()
{
    setCurrent(0);
    if (m_row && m_banners.size() > 1)
        m_timer.startRepeating(3s);
    else
        m_timer.stop();
}

void BannerRotation::setCurrent(int current)
{
    if (std::exchange(m_current, current) != current)
        emit currentChanged();
}

} // namespace pavilo
