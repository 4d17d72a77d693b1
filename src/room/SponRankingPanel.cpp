/*
 * Requests the broadcast's sponsor ranking and toggles the panel when the answer arrives. The raw
 * ranking is stored in the shared holders, where the receiver of `sendRequested` finds it, while
 * the panel keeps only the title and rows it shows.
 */
#include "room/SponRankingPanel.h"

#include "chat/SponRanking.h"
#include "model/Value.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

SponRankingPanel::SponRankingPanel(Services& services)
    : m_services(services)
{
}

void SponRankingPanel::clickViewSponRanking()
{
    const auto& room = m_services.holders.channel_now_data;
    if (!room)
        return;
    // The answer counts only if the room is still the one asked about; after a switch it is
    // dropped without a message.
    m_services.api.sendUnstored(Label::MediaGetTopRanking, Fields().add("param[mediaCode]", room->idx), this,
                                [this, asked = room->idx](const Answer& answer) {
                                    const auto& now = m_services.holders.channel_now_data;
                                    if (answer && now && now->idx == asked)
                                        mediaGetTopRankingHandler(answer);
                                });
}

void SponRankingPanel::send()
{
    emit sendRequested();
    hide();
}

void SponRankingPanel::hide()
{
    m_shown = false;
    m_rows.clear();
    emit changed();
}

void SponRankingPanel::mediaGetTopRankingHandler(const Answer& answer)
{
    if (!answer.accepted())
        return m_services.popups.alert(answer.message, this);
    // Stored before the checks below, so an empty ranking also replaces the previous one.
    m_services.holders.spon_ranking_data = answer.data;
    if (!value::isPresent(answer.data))
        return m_services.popups.alert(u"후원한 시청자가 없습니다."_s, this);
    // A click on an open panel therefore still refreshes the stored ranking, but closes the panel.
    if (m_shown)
        return hide();

    m_shown = true;
    m_title = sponRankingTitle(m_services.clock.now().date());
    m_rows = sponsorRows(answer.data);
    emit changed();
}

} // namespace pavilo
