#include "hearts/RoomHearts.h"

#include "hearts/HeartPopup.h"
#include "services/Services.h"

namespace pavilo {

RoomHearts::RoomHearts(Services& services)
    : m_services(services)
    , m_series(services)
{
    connect(&m_series, &HeartSeries::dealAccepted, this, &RoomHearts::dealAccepted);
}

void RoomHearts::heartPopupHandler(const QString& mediaCode)
{
    if (m_series.isRunning() || m_services.popupLayer.find<HeartPopup>())
        return;
    openMyAlertForHeart(m_services, mediaCode, m_visit.get(), [this, mediaCode](bool commit, const QVariant& result) {
        if (!commit)
            return;
        if (result.canConvert<SeriesOrder>())
            m_series.start(mediaCode, result.value<SeriesOrder>());
        else
            emit dealAccepted(result.value<Deal>());
    });
}

void RoomHearts::detach()
{
    m_series.stop();
    m_visit = std::make_unique<QObject>();
}

} // namespace pavilo
