/*
 * Shows one heart at a time, either as a sticker address or as the special movie, and clears it by
 * timer. A movie leaves m_sticker empty and is known only by m_movieEnd running, whereas a sticker
 * is also added to the cache model. Each new heart first removes the old one and restarts the hide
 * timer.
 */
#include "room/HeartLayer.h"

#include "model/GlobalVars.h"
#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/Services.h"

using namespace std::chrono_literals;

namespace pavilo {

HeartLayer::HeartLayer(Services& services)
    : m_services(services)
    , m_hide(services.clock, [this] { removeHeartAction(); })
    , m_movieEnd(services.clock, [this] { emit changed(); })
{
}

void HeartLayer::setHeartAction(qint64 amount, const QString& senderId, bool special, int sponType)
{
    // Through the empty state, so that a second movie starts from its first frame.
    removeHeartAction();

    const QUrl address = addressFor(amount, senderId, special);
    if (address == movie()) {
        // The timer covers one pass of the movie: 40 frames of 50 ms would give 2 seconds.
        m_movieEnd.start(1ms * movieFrameCount() * movieFrameMs());
    } else {
        m_sticker = address.toString();
        remember(m_sticker);
    }
    // This timer limits sticker and movie alike, so a movie longer than the 5 or 7 seconds is cut
    // short.
    m_hide.start(sponType > 0 ? 7s : 5s);
    emit changed();
}

void HeartLayer::removeHeartAction()
{
    m_hide.stop();
    m_movieEnd.stop();
    m_sticker.clear();
    emit changed();
}

QUrl HeartLayer::addressFor(qint64 amount, const QString& senderId, bool special) const
{
    const APIManager& holders = m_services.holders;
    // The ranking is passed as a pointer into the holders, not as a copy, so the context is built
    // afresh for each call.
    const SourceManager::StickerContext context{
        .stickerImageUrl = holders.version_data.stickerImageUrl,
        .eventRanking = &holders.event_ranking_data,
        .casterIdx = m_services.vars.ch_caster_idx,
        .authGender = holders.login_data ? holders.login_data->authGender : QString(),
        .isIOS = m_services.device.isIOS(),
        .now = m_services.clock.now().toMSecsSinceEpoch(),
    };
    return SourceManager::getHeartImg(context, amount, senderId, special);
}

void HeartLayer::remember(const QString& sticker)
{
    if (m_cache.stringList().contains(sticker))
        return;
    const int row = m_cache.rowCount();
    // The row has to exist before setData() can fill it; the model does not grow by itself.
    m_cache.insertRow(row);
    m_cache.setData(m_cache.index(row), sticker);
}

} // namespace pavilo
