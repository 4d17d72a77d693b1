/*
 * Fetches an event's ranking at intervals and turns ranking records into lines of rolling text. On
 * the polling side, poll() sends a request when a tick is due, and the answer either goes out at
 * once through recordReady() or, for "run_rolling", is kept and sent out again on later ticks. On
 * the showing side, viewEventRanking() builds the line and starts the ticker. Both sides set
 * m_step, and once it is "close" polling stops.
 */
#include "room/EventTicker.h"

#include "model/Value.h"
#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Services.h"
#include "shell/DesignSize.h"

using namespace Qt::StringLiterals;

namespace pavilo {

using namespace value;

namespace {

// The results are announced after the event has ended.
constexpr qint64 overtimeMs = 3'600'000;

// With term 30 and remainder 1 the ticks 1, 31 and 61 are due. A term of zero or less is never
// due, which also keeps the modulo from dividing by zero; a match needs a term greater than the
// remainder.
bool isDue(int tick, int term, int remainder)
{
    return term > 0 && tick % term == remainder;
}

QString setRankingList(const QVariant& rows)
{
    QString result;
    // The three values go into one arg() call, so a nickname that itself contains "%3" is not
    // replaced.
    for (const QVariant& row : list(rows))
        result += u" %1등:%2(%3) "_s.arg(text(at(row, "rank")), text(at(row, "userNick")), text(at(row, "userId")));
    return result;
}

// No value means the step has nothing to show, as with "close" or an unknown step; that differs
// from an empty line, which is still handed to the ticker.
std::optional<QString> tickerText(const QString& step, const QVariant& data)
{
    const auto part = [&data](const char* section, const char* name) { return text(at(data, {section, name})); };
    const QString rows = setRankingList(at(data, {"body", "contents"}));
    if (step == u"run_rolling")
        return rows;
    if (step == u"run_list")
        return part("header", "title") + part("header", "sub") + rows + part("footer", "title") + part("footer", "sub");
    if (step == u"processing")
        return part("header", "title") + part("footer", "title");
    if (step == u"complete")
        return part("header", "title") + rows + part("footer", "title");
    return std::nullopt;
}

} // namespace

EventTicker::EventTicker(Services& services)
    : m_services(services)
{
}

bool EventTicker::isEventOpen() const
{
    const std::optional<EventWindow>& event = m_services.holders.event_data;
    const qint64 now = m_services.clock.now().toMSecsSinceEpoch();
    // Both ends of the window count: an event ending at 20:00 is polled up to and including 21:00,
    // unless its step became "close" before that.
    return event && now >= event->startDate && now <= event->endDate + overtimeMs && m_step != u"close";
}

void EventTicker::poll(int tick)
{
    if (!isEventOpen())
        return;
    const EventWindow& event = *m_services.holders.event_data;
    APIService& api = m_services.api;
    if (isDue(tick, event.refreshTerm, 1)) {
        api.sendUnstored(Label::GetRealTimeRanking, api.returnCommonParams().add("param[idx]", event.idx), this,
                         [this](const Answer& answer) { getRealTimeRankingHandler(answer); });
    }
    // Repeats the stored record without a new request, and only while the step is still the
    // rolling one.
    if (isDue(tick, event.rollingTerm, 10) && !m_rollingRecord.isEmpty() && m_step == u"run_rolling")
        emit recordReady(u"viewRankingScrolling"_s, m_rollingRecord);
}

void EventTicker::getRealTimeRankingHandler(const Answer& answer)
{
    if (!answer.accepted() || !isPresent(answer.data))
        return;
    const QString step = text(at(answer.envelope, "step"));
    const QVariant refreshTerm = at(answer.envelope, "refreshTerm");
    QVariantMap record{{u"step"_s, step}, {u"data"_s, answer.data}};
    if (isPresent(refreshTerm))
        record.insert(u"refreshTerm"_s, refreshTerm);

    // An absent or zero refreshTerm leaves the current interval alone; another value takes effect
    // from the next poll.
    if (std::optional<EventWindow>& event = m_services.holders.event_data; event && toInt(refreshTerm) != 0)
        event->refreshTerm = toInt(refreshTerm);
    setStep(step);
    // A rolling record is only stored here, so it waits for its tick in poll(), while the other
    // known steps are sent out immediately.
    if (step == u"run_rolling")
        m_rollingRecord = record;
    else if (step == u"run_list" || step == u"processing" || step == u"complete" || step == u"close")
        emit recordReady(u"viewRankingList"_s, record);
}

void EventTicker::viewEventRanking(const QVariant& record)
{
    const QString step = text(at(record, "step"));
    // The step is taken over before the running check, so a "close" that arrives during a rolling
    // text still counts.
    setStep(step);
    if (m_rankingScrolling.running())
        return;
    if (const std::optional<QString> line = tickerText(step, at(record, "data")))
        m_rankingScrolling.startRolling(*line, designSize(m_services.device).width());
}

void EventTicker::setStep(const QString& step)
{
    // An earlier record that is still on its way must not reopen the event.
    if (m_step != u"close")
        m_step = step;
}

} // namespace pavilo
