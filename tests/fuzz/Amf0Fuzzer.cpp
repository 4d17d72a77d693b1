#include "rtmp/Amf0.h"
#include "rtmp/Limits.h"

using namespace pavilo::rtmp;

// Whatever decodes stays within the memory allowance, and is written back as something that decodes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto values = amf0::decode(QByteArrayView(data, qsizetype(size)));
    if (!values)
        return 0;

    qsizetype footprint = 0;
    for (const QVariant& value : *values)
        footprint += amf0::footprint(value);
    if (footprint > limits::DecodedFootprint)
        qFatal("The values are larger than allowed");

    // Mended UTF-8 is longer than the damaged original, which may take large values over the allowance.
    if (footprint < limits::MiB) {
        const auto again = amf0::decode(amf0::encode(*values));
        if (!again || again->size() != values->size())
            qFatal("The values cannot be written back");
    }
    return 0;
}
