/*
 * Sends a viewer's recommendation and bookmark for the open room's broadcast and stores the
 * answers in the shared holders. recommend allows one request at a time and, once answered for
 * that broadcast, none until startVisit; addBookmark keeps no such state.
 */
#include "chat/ChatRequests.h"

#include "model/Value.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

const QString OncePerDay = u"추천은 하루에 한번 가능합니다."_s;

} // namespace

ChatRequests::ChatRequests(Services& services)
    : m_services(services)
{
}

void ChatRequests::recommend()
{
    if (m_recommended)
        return m_services.popups.alert(OncePerDay, this);
    if (m_recommending || !m_services.holders.channel_now_data)
        return;

    const QString mediaCode = m_services.holders.channel_now_data->idx;
    const auto answered = [this, mediaCode](const Answer& answer) {
        m_recommending = false;
        APIManager& holders = m_services.holders;
        // m_recommended is still false here, so after a failed call the viewer can try again.
        if (!answer)
            return m_services.popups.alert(messages::noAnswer, this);
        // After a switch it must not be taken for the watch answer of the next broadcast.
        if (!holders.channel_now_data || holders.channel_now_data->idx != mediaCode)
            return;
        // A refusal counts as well, since it is taken to mean that the day's recommendation is
        // spent; the next press then gets the notice without a call.
        m_recommended = true;
        holders.live_watch_return = WatchReturn::from(answer.returned);
        if (!answer.accepted())
            return m_services.popups.alert(OncePerDay, this);
        holders.live_watch_data = WatchData::from(answer.data);
        emit recommended();
    };
    m_recommending = true;
    Fields fields = m_services.api.returnCommonParams();
    fields.add("param[action]", u"recom"_s).add("param[mediaCode]", mediaCode);
    // The last callback only takes back the mark; were it left set, later calls of recommend would
    // return without a word.
    m_services.api.send(Label::DealLive, fields, this, answered, [this] { m_recommending = false; });
}

void ChatRequests::addBookmark()
{
    if (!m_services.holders.channel_now_data)
        return;

    // The favourites change whether or not the room is still there.
    const auto answered = [&services = m_services, self = QPointer(this)](const Answer& answer) {
        if (answer.accepted())
            services.holders.bookmark_data = value::records<Bookmark>(answer.array);
        if (!self)
            return;
        if (!answer.accepted())
            return services.popups.alert(answer ? answer.message : messages::noAnswer, self);
        services.popups.alert(u"즐겨찾기에 추가 했습니다."_s, self);
        emit self->bookmarked();
    };
    Fields fields = m_services.api.returnCommonParams();
    fields.add("param[action]", u"write"_s)
        .add("param[set][toUserIdx]", m_services.holders.channel_now_data->casterIdx);
    // The context is the API service and not this object, so the answer still updates
    // bookmark_data when this object is gone; self tells whether anybody is left to be informed.
    m_services.api.send(Label::Bookmark, fields, &m_services.api, answered);
}

} // namespace pavilo
