/*
 * Unpacks the two parts of a "dealLive" answer, the data and the return, into typed records. The
 * nested objects are fetched once and their members converted by the `value` helpers; an absent
 * object leaves its part with null texts, zeros and false.
 */
#include "model/WatchData.h"

#include "model/Value.h"

namespace pavilo {

using namespace value;

WatchData WatchData::from(const QVariant& data)
{
    const QVariant media = at(data, "media");
    const QVariant fan = at(data, "fan");
    const QVariant deal = at(data, "deal");
    // Designated initialisers must follow the order in which the header declares the members, so a
    // new field goes in the same place in both.
    return {
        .media =
            {
                .code = text(at(media, "code")),
                .server = text(at(media, "server")),
                .serverChat = text(at(media, "serverChat")),
                .storage = text(at(media, "storage")),
                .codeCodec = text(at(media, "codeCodec")),
                .pcodeCodec = text(at(media, "pcodeCodec")),
                .userId = text(at(media, "userId")),
                .userIdx = text(at(media, "userIdx")),
                .screenType = text(at(media, "screenType")),
                .deviceType = text(at(media, "deviceType")),
                .encodeH264 = text(at(media, "encodeH264")),
            },
        .fan = {.fanLevel = toInt(at(fan, "fanLevel")), .toUserManagerYN = flag(at(fan, "toUserManagerYN"))},
        .deal =
            {
                .coin = toInt64(at(deal, "coin")),
                .userIdx = text(at(deal, "userIdx")),
                .idx = text(at(deal, "idx")),
                .sponType = toInt(at(deal, "sponType")),
            },
    };
}

WatchReturn WatchReturn::from(const QVariant& returned)
{
    // The coin amounts stay texts here, which keeps a missing amount (null) apart from "0".
    return {
        .code = text(at(returned, "code")),
        .coin = text(at(returned, "coin")),
        .onAirCoin = text(at(returned, {"media", "onAirCoin"})),
    };
}

} // namespace pavilo
