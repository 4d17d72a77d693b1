#pragma once

#include "model/WatchData.h"

#include <QVariant>

namespace pavilo {
struct Services;
}

/// What this client tells the room about its own user, as it travels.
namespace pavilo::own {

/// For the list object. `watch` is null for the broadcaster.
QVariantMap userRecord(const Services& services, const WatchData* watch, bool mute);

QVariantMap chatLine(const Services& services, const WatchData* watch, const QString& text);
QVariantMap infoLine(const Services& services, const QString& msgcode);
QVariantMap heartLine(const Services& services, const QString& caster, const QString& casterNick,
                      const WatchData::Deal& deal);

} // namespace pavilo::own
