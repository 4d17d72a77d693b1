/*
 * Serialises a message into chunks that carry at most m_chunkSize payload bytes each. That size is
 * kept between calls, so messages must reach the peer in the order in which they were written.
 */
#include "rtmp/ChunkWriter.h"

#include "rtmp/Bytes.h"

#include <QtEndian>

namespace pavilo::rtmp {

namespace {

quint8 chunkStreamFor(const Message& message)
{
    if (message.type <= MessageType::PeerBandwidth)
        return 2;
    if (message.type == MessageType::Audio)
        return 4;
    if (message.type == MessageType::Video)
        return 6;
    return message.streamId == 0 ? 3 : 5;
}

} // namespace

// Every message gets a full header: the shorter ones save a few bytes, and servers disagree on their timestamps.
QByteArray ChunkWriter::write(const Message& message)
{
    const QByteArrayView payload(message.payload);
    Q_ASSERT(payload.size() <= 0xFFFFFF);
    const quint8 chunkStream = chunkStreamFor(message);
    const bool extended = message.timestamp >= 0xFFFFFF;

    QByteArray out;
    // An upper bound: 16 is 1 + 11 + 4 header bytes, and a continuation adds at most 1 + 4. A
    // payload of 300 bytes at size 128 has two continuations.
    out.reserve(16 + payload.size() + 5 * (payload.size() / m_chunkSize));
    appendNumber<1>(out, chunkStream);
    appendNumber<3>(out, extended ? 0xFFFFFF : message.timestamp);
    appendNumber<3>(out, payload.size());
    appendNumber<1>(out, quint8(message.type));
    appendNumber<4>(out, qbswap(message.streamId));

    qsizetype position = 0;
    do {
        if (position > 0)
            appendNumber<1>(out, 0xC0 | chunkStream);
        if (extended)
            appendNumber<4>(out, message.timestamp);
        out.append(payload.sliced(position, std::min(m_chunkSize, payload.size() - position)));
        position += m_chunkSize;
    } while (position < payload.size());

    // Changed after the cutting, so this message still uses the old size. The floor of 1 keeps the
    // division above from dividing by zero and the loop from standing still.
    if (message.type == MessageType::ChunkSize)
        m_chunkSize = std::max<qsizetype>(1, ByteReader(payload).u32());
    return out;
}

} // namespace pavilo::rtmp
