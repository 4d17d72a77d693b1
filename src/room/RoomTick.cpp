/*
 * Drives the room's periodic work from one repeating timer. Each tick moves the watermark for a
 * viewer, or counts towards the next fan ranking request for a caster, then announces the count
 * and at every tenth asks for the counters. The answers come back later through callbacks: the
 * counters are kept here, while the ranking goes into the shared holders.
 */
#include "room/RoomTick.h"

#include "model/Format.h"
#include "model/Value.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Services.h"

#include <QRandomGenerator>

using namespace std::chrono_literals;

namespace pavilo {

namespace {

constexpr int mediaInfoTerm = 10;
// Both terms count ticks of one second, so this is ten minutes.
constexpr int fanRankingTerm = 600;

} // namespace

RoomTick::RoomTick(Services& services, bool isCaster)
    : m_services(services)
    , m_isCaster(isCaster)
    , m_progressTimer(services.clock, [this] { progressTimerHandler(); })
{
}

void RoomTick::setProgressTimer()
{
    // A second call must not reset the count, or the longer terms would start over.
    if (m_progressTimer.isActive())
        return;
    m_count = 0;
    m_progressTimer.startRepeating(1s);
}

void RoomTick::progressTimerHandler()
{
    ++m_count;
    if (!m_isCaster)
        securityWaterMark();
    else if (m_count % fanRankingTerm == 0)
        requestFanRanking();
    emit ticked(m_count);
    if (m_count % mediaInfoTerm == 0)
        reqMediaInfo();
}

void RoomTick::securityWaterMark()
{
    QRandomGenerator& random = *QRandomGenerator::global();
    m_watermark = {random.generateDouble(), random.generateDouble()};
    emit watermarkMoved();
}

void RoomTick::reqMediaInfo()
{
    const std::optional<ChannelInfo>& room = m_services.holders.channel_now_data;
    if (!room)
        return;
    APIService& api = m_services.api;
    // `room` refers to the holder itself and so shows the room at the time of the answer, while
    // `code` keeps the one that was asked about.
    const auto onResult = [this, &room, code = room->idx](const Answer& answer) {
        // After a switch, the answer is about the broadcast before.
        if (answer.accepted() && value::isPresent(answer.data) && room && room->idx == code)
            setCounters(value::toInt(value::at(answer.data, "recom")),
                        value::toInt(value::at(answer.data, "bookmark")));
    };
    api.sendUnstored(Label::MediaInfo, api.returnCommonParams().add("param[mediaCode]", room->idx), this, onResult);
}

void RoomTick::requestFanRanking()
{
    APIService& api = m_services.api;
    api.sendUnstored(Label::FanRanking, api.returnCommonParams(), this, [this](const Answer& answer) {
        if (answer.accepted())
            m_services.holders.fan_ranking_data = value::at(answer.data, "fanRankingList");
    });
}

void RoomTick::setCounters(int recommendations, int bookmarks)
{
    // A negative count from the server is shown as 0.
    m_recommendations = std::max(0, recommendations);
    m_bookmarks = std::max(0, bookmarks);
    emit countersChanged();
}

QString RoomTick::recom_num() const
{
    return makeCurrency(QString::number(m_recommendations));
}

QString RoomTick::bookmark_num() const
{
    return makeCurrency(QString::number(m_bookmarks));
}

QString RoomTick::watermarkText() const
{
    const std::optional<UserRecord>& user = m_services.holders.login_data;
    return user && !m_isCaster ? user->id : QString();
}

} // namespace pavilo
