/*
 * Copies named members of the server's records into text fields; flags are not turned into
 * booleans here, so the code that reads them must compare texts.
 */
#include "model/Environment.h"

#include "model/Value.h"

namespace pavilo {

using namespace value;

// `chatNotice` is the one member read from a nested record, "message". Designated initialisers
// must follow the order of declaration, so a new field needs the same place here and in the
// struct.
Environment Environment::from(const QVariant& data)
{
    return {
        .version = text(at(data, "version")),
        .linkUpdate = text(at(data, "linkUpdate")),
        .serverApi = text(at(data, "serverApi")),
        .serverApp = text(at(data, "serverApp")),
        .serverChat = text(at(data, "serverChat")),
        .stickerImageUrl = text(at(data, "stickerImageUrl")),
        .chatNotice = text(at(data, {"message", "chatNotice"})),
        .displayAdultYN = text(at(data, "displayAdultYN")),
        .displayAuthAdultYN = text(at(data, "displayAuthAdultYN")),
        .displayChildAdultYN = text(at(data, "displayChildAdultYN")),
        .displayGuestAdultYN = text(at(data, "displayGuestAdultYN")),
    };
}

Banner Banner::from(const QVariant& entry)
{
    return {.urlImg = text(at(entry, "urlImg")), .urlWeb = text(at(entry, "urlWeb"))};
}

} // namespace pavilo
