/*
 * Ties heart spending to the state of one chat connection. While the chat is open, `m_visit`
 * exists and owns the popup; a confirmed range goes to the series and a single deal straight out,
 * so both end in the same signal. Losing the chat or detaching tears down both.
 */
#include "hearts/RoomHearts.h"

#include "hearts/HeartPopup.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

const QString chatDown = u"채팅서버 접속 장애로\n하트를 후원 하실 수 없습니다."_s;

} // namespace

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
    if (m_chat == Chat::Connecting)
        return m_services.popups.alert(u"채팅서버에 접속 중입니다.\n접속 후 하트를 후원 하실 수 있습니다."_s);
    if (m_chat == Chat::Lost)
        return m_services.popups.alert(chatDown);
    openMyAlertForHeart(m_services, mediaCode, m_visit.get(), [this, mediaCode](bool commit, const QVariant& result) {
        if (!commit)
            return;
        if (result.canConvert<SeriesOrder>())
            m_series.start(mediaCode, result.value<SeriesOrder>());
        else
            emit dealAccepted(result.value<Deal>());
    });
}

void RoomHearts::chatOpened()
{
    m_chat = Chat::Open;
    m_visit = std::make_unique<QObject>();
}

void RoomHearts::chatLost()
{
    // Just the step from open to lost is reported; a repeat, or a loss while still connecting,
    // changes the state silently.
    if (std::exchange(m_chat, Chat::Lost) != Chat::Open)
        return;
    // Both are read before endVisit(), which ends the things they ask about.
    const bool series = m_series.isRunning();
    const bool asking = m_services.popupLayer.find<HeartPopup>();
    endVisit();
    if (series)
        m_services.popups.alert(u"채팅서버 접속 장애로 연속 후원이 종료 됩니다."_s);
    else if (asking)
        m_services.popups.alert(chatDown);
}

void RoomHearts::detach()
{
    m_chat = Chat::Connecting;
    endVisit();
}

void RoomHearts::endVisit()
{
    m_series.stop();
    m_visit.reset();
}

} // namespace pavilo
