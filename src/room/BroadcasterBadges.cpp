/*
 * Rebuilds the broadcaster's badge strip from an event ranking: the entries under the caster's own
 * idx become pictures, ranks first and awards after them.
 */
#include "room/BroadcasterBadges.h"

#include "model/EventRanking.h"
#include "model/SourceManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

constexpr qsizetype slotCount = 8;

} // namespace

void BroadcasterBadges::initBjRanker(const EventRanking& ranking, const QString& casterIdx)
{
    const auto isOurs = [&](const EventRanking::Entry& entry) {
        return !casterIdx.isEmpty() && entry.userIdx == casterIdx;
    };

    m_rankStrip.clear();
    m_badges.clear();
    for (const EventRanking::Entry& entry : ranking.bjRank) {
        if (!isOurs(entry))
            continue;
        m_badges.append(SourceManager::image(u"rankerBjViewer"_s, entry.rank));
        // Every matching rank adds a badge, but the last one in the list decides this single
        // picture.
        m_rankStrip = SourceManager::image(u"rankerBjList"_s, entry.rank);
    }
    for (const EventRanking::Entry& entry : ranking.awardBj) {
        if (isOurs(entry))
            m_badges.append(SourceManager::awardBj(entry.kind));
    }
    // Cuts from the end: three ranks and six awards lose the sixth award.
    m_badges = m_badges.mid(0, slotCount);
    m_open = bj_ranker_on();
    emit changed();
    emit openChanged();
}

} // namespace pavilo
