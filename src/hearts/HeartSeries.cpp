#include "hearts/HeartSeries.h"

#include "model/Answer.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

int comboSponType(qint64 coin)
{
    return coin == 10 ? 1 : coin == 50 ? 2 : coin == 100 ? 3 : 0;
}

} // namespace

HeartSeries::HeartSeries(Services& services)
    : m_services(services)
    , m_timer(services.clock, [this] { sendStep(); })
{
}

void HeartSeries::start(const QString& mediaCode, const SeriesOrder& order)
{
    if (isRunning())
        return;
    m_run = std::make_unique<QObject>();
    m_mediaCode = mediaCode;
    m_order = order;
    m_count = order.startHeart;
    sendStep();
}

void HeartSeries::stop()
{
    if (isRunning())
        finish();
}

void HeartSeries::sendStep()
{
    // `this` may be touched only while `run` lives.
    const QPointer run(m_run.get());
    const auto fail = [this, run, &services = m_services](const QString& message) {
        if (run) {
            finish();
            return services.popups.alert(message);
        }
        // The series has ended, and what ended it may be on show.
        services.functions.requestUserInfoAPI();
        services.popups.tell(message);
    };
    const auto answered = [this, run, fail, &services = m_services](const Answer& answer) {
        if (run && answer.accepted())
            return stepAccepted(WatchData::from(answer.data).deal);
        if (!answer.accepted())
            return fail(answer ? answer.message : messages::noAnswer);
        // Too late for a heart line, as the series has ended.
        services.functions.requestUserInfoAPI();
        acceptedLate(services, Receiver::Kind::Spon, answer);
    };
    spendHearts(m_services, {Receiver::Kind::Spon, m_mediaCode}, m_count, answered,
                [fail] { fail(u"서버 접속이 불안정합니다"_s); });
}

void HeartSeries::stepAccepted(Deal deal)
{
    deal.sponType = m_order.type > 0 ? comboSponType(deal.coin) : 0;

    // Our own count decides too: an odd answer must not carry the series past its end.
    if (m_count == m_order.endHeart || deal.coin == m_order.endHeart) {
        finish();
    } else {
        m_count += m_count < m_order.endHeart ? 1 : -1;
        m_timer.start(deal.sponType > 0 ? COMBO_INTERVAL : m_order.interval);
    }
    emit dealAccepted(deal);
}

void HeartSeries::finish()
{
    m_timer.stop();
    m_run.reset();
    m_services.functions.requestUserInfoAPI();
}

} // namespace pavilo
