/*
 * Reads the caster's saved settings and the server's broadcast settings from one record.
 * SavedSetUp::from() fills the plain members directly, wraps those that may be absent in
 * optionals, and leaves the event to EventWindow::from().
 */
#include "model/SavedSetUp.h"

#include "model/Format.h"
#include "model/Value.h"

namespace pavilo {

using namespace value;

// A date that getTime() cannot read becomes 0, the start of the epoch.
EventWindow EventWindow::from(const QVariant& entry)
{
    return {
        .idx = text(at(entry, "idx")),
        .startDate = getTime(text(at(entry, "startDate"))),
        .endDate = getTime(text(at(entry, "endDate"))),
        .refreshTerm = toInt(at(entry, "refreshTerm")),
        .rollingTerm = toInt(at(entry, "rollingTerm")),
    };
}

SavedSetUp SavedSetUp::from(const QVariant& data)
{
    // Keeps a 0 that was sent apart from no value: an "onAirCoin" of 0 gives an optional holding
    // 0, a missing one an empty optional. `chatKeepLimit` does not go through this, so there the
    // two cases are not told apart.
    const auto optionalInt = [&data](const char* name) {
        const QVariant member = at(data, name);
        return isPresent(member) ? std::optional(toInt(member)) : std::nullopt;
    };
    // The list is tested for emptiness before first() is called, because first() requires an
    // element.
    const QVariantList events = list(at(data, "eventInfo"));
    // Presence is judged on "videoConfig" itself, so the optional holds a map even if "VP6" is
    // missing from it.
    const QVariant videoConfig = at(data, "videoConfig");
    return {
        .typeSave = text(at(data, "typeSave")),
        .typeCast = text(at(data, "typeCast")),
        .category = text(at(data, "category")),
        .title = text(at(data, "title")),
        .adultYN = text(at(data, "adultYN")),
        .onAirCoin = optionalInt("onAirCoin"),
        .fanLevel = optionalInt("fanLevel"),
        .watchLimit = optionalInt("watchLimit"),
        .watchCommonLimit = optionalInt("watchCommonLimit"),
        .chatKeepLimit = toInt(at(data, "chatKeepLimit")),
        .chatServerURL = text(at(data, "chatServerURL")),
        .chatServerName = text(at(data, "chatServerName")),
        .eventInfo = events.isEmpty() ? std::nullopt : std::optional(EventWindow::from(events.first())),
        .videoConfig = isPresent(videoConfig) ? std::optional(map(at(videoConfig, "VP6"))) : std::nullopt,
    };
}

} // namespace pavilo
