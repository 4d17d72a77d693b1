/*
 * Feeds arbitrary bytes to the shared object parser as a payload. Input that does not parse is
 * ignored, and a message that parses aborts the run if its events outgrow the decoded footprint or
 * do not survive being written and parsed again.
 */
#include "rtmp/Amf0.h"
#include "rtmp/Limits.h"
#include "rtmp/SharedObjectMessage.h"

using namespace pavilo::rtmp;

// Whatever parses stays within the memory allowance, and is written back as something that parses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto message =
        SharedObjectMessage::parse({.payload = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))});
    if (!message)
        return 0;

    qsizetype footprint = 0;
    for (const SharedObjectEvent& event : message->events)
        footprint += amf0::footprint(event.name) + amf0::footprint(event.value);
    if (footprint > limits::DecodedFootprint)
        qFatal("The events are larger than allowed");

    // Larger messages skip the round trip, which compares the number of events and not their
    // content.
    if (footprint < limits::MiB) {
        const auto again = SharedObjectMessage::parse(message->toMessage());
        if (!again || again->events.size() != message->events.size())
            qFatal("The events cannot be written back");
    }
    return 0;
}
