/*
 * Fetches up to 500 channels from offset 0 in one request and tracks whether it is running. init()
 * first abandons what the watch entry has under way, and a reload that the entry wants comes back
 * through it.
 */
#include "lists/ChannelList.h"

#include "services/APIService.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

namespace pavilo {

ChannelList::ChannelList(Services& services, WatchSource source)
    : m_services(services)
    , m_entry(services, source)
{
    connect(&m_entry, &WatchEntry::busyChanged, this, &ChannelList::busyChanged);
    connect(&m_entry, &WatchEntry::reloadWanted, this, &ChannelList::init);
}

void ChannelList::init()
{
    m_entry.abandon();
    requestChannelListAPI();
}

void ChannelList::requestChannelListAPI()
{
    // A second call during a fetch is dropped, not queued.
    if (m_reqOn)
        return;
    setFetching(true);

    const auto resultHandler = [this](const Answer& answer) {
        // This path does not call endFetch(), so mediaListHandler() has to see that the fetch
        // ends, or the check above would drop every later request.
        if (answer.accepted())
            return mediaListHandler(answer.object);
        endFetch();
        m_services.popups.alert(answer ? answer.message : messages::noAnswer);
    };
    const Fields fields =
        m_services.api.returnCommonParams().add("search[limit][limit]", 500).add("search[limit][offset]", 0);
    m_services.api.send(mediaListLabel(), fields, this, resultHandler, [this] { endFetch(); });
}

void ChannelList::setFetching(bool fetching)
{
    m_reqOn = fetching;
    setProgressView(fetching);
    emit busyChanged();
}

void ChannelList::setNotResult(bool notResult)
{
    if (std::exchange(m_notResult, notResult) != notResult)
        emit notResultChanged();
}

} // namespace pavilo
