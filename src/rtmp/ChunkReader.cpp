/*
 * Turns a byte stream into messages. feed() adds bytes, and next() alternates between readHeader()
 * and readBody() until a message is whole. A null m_current means that a header is due; otherwise
 * a chunk may be half read, and reading resumes inside it after a later feed(). Until the reader
 * fails, m_unfinishedBytes equals the sum of the partial payloads kept in m_streams.
 */
#include "rtmp/ChunkReader.h"

#include "rtmp/Bytes.h"
#include "rtmp/Limits.h"

#include <QtEndian>

#include <utility>

namespace pavilo::rtmp {

namespace {

quint32 readChunkStreamId(ByteReader& in, quint8 firstByte)
{
    switch (const quint32 id = firstByte & 0x3F) {
    case 0:
        return 64 + in.u8();
    case 1:
        // These two bytes come low byte first, hence the swap: 02 01 is read as 0x0201, becomes
        // 0x0102, and gives id 64 + 258 = 322.
        return 64 + qbswap(in.u16());
    default:
        return id;
    }
}

} // namespace

void ChunkReader::feed(const QByteArray& bytes)
{
    if (m_failed)
        return;
    m_input = m_position == m_input.size() ? bytes : m_input.sliced(m_position).append(bytes);
    m_position = 0;
}

std::optional<Message> ChunkReader::next()
{
    while (!m_failed && (m_current || readHeader()) && readBody()) {
        ChunkStream& stream = *std::exchange(m_current, nullptr);
        if (received(stream) < stream.header.length)
            continue;
        // An oversized message ends here. The reset to 0 lets the next message on this stream
        // start afresh.
        if (std::exchange(stream.skipped, 0) > 0)
            continue;
        Message message = takeMessage(stream);
        if (message.type != MessageType::ChunkSize && message.type != MessageType::Abort)
            return message;
        obey(message);
    }
    return std::nullopt;
}

bool ChunkReader::readHeader()
{
    ByteReader in(QByteArrayView(m_input).sliced(m_position));
    const quint8 firstByte = in.u8();
    const int format = firstByte >> 6;
    const quint32 id = readChunkStreamId(in, firstByte);
    const auto known = m_streams.find(id);
    const bool isNew = known == m_streams.end();

    // A copy, because the header may turn out to be incomplete and is then read again.
    Header header = isNew ? Header() : known->second.header;
    if (format <= 2) {
        header.delta = in.u24();
        header.extended = header.delta == 0xFFFFFF;
    }
    if (format <= 1) {
        header.length = in.u24();
        header.type = MessageType(in.u8());
    }
    if (format == 0)
        header.streamId = qbswap(in.u32());
    // Format 3 repeats the four extended bytes if the stream's last header had them. They must be
    // consumed even though their value is not used.
    if (header.extended) {
        const quint32 extended = in.u32();
        if (format <= 2)
            header.delta = extended;
    }
    // Nothing is stored and m_position has not moved, so the whole header is parsed again after
    // the next feed().
    if (in.failed())
        return false;

    // Format 1 is let through on a new chunk stream: some servers begin their control stream with it.
    if (isNew && (format > 1 || qsizetype(m_streams.size()) == limits::ChunkStreams))
        return fail();
    const bool continues = !isNew && received(known->second) > 0;
    if (continues && format != 3)
        return fail();
    // Only the first chunk of a message moves the time. Otherwise a message in three chunks would
    // add its delta three times.
    if (!continues)
        header.timestamp = format == 0 ? header.delta : header.timestamp + header.delta;

    m_position = m_input.size() - in.remaining();
    // The map keeps element addresses when it grows and nothing is erased from it, so the pointer
    // holds across calls.
    m_current = isNew ? &m_streams[id] : &known->second;
    m_current->header = header;
    // With length 300 and chunk size 128, the chunks hold 128, 128 and 44 bytes.
    m_chunkRemainder = std::min(m_chunkSize, qsizetype(header.length) - received(*m_current));
    return true;
}

bool ChunkReader::readBody()
{
    const qsizetype count = std::min(m_chunkRemainder, m_input.size() - m_position);
    if (m_current->header.length > limits::MessageSize) {
        m_current->skipped += count;
    } else {
        m_unfinishedBytes += count;
        if (m_unfinishedBytes > limits::UnfinishedBytes)
            return fail();
        m_current->unfinished.append(m_input.constData() + m_position, count);
    }
    m_position += count;
    m_chunkRemainder -= count;
    return m_chunkRemainder == 0;
}

qsizetype ChunkReader::received(const ChunkStream& stream)
{
    return stream.unfinished.size() + stream.skipped;
}

Message ChunkReader::takeMessage(ChunkStream& stream)
{
    m_unfinishedBytes -= stream.unfinished.size();
    return {stream.header.type, stream.header.streamId, stream.header.timestamp, std::exchange(stream.unfinished, {})};
}

void ChunkReader::obey(const Message& control)
{
    ByteReader in(control.payload);
    const quint32 value = in.u32();
    if (in.failed()) {
        fail();
    } else if (control.type == MessageType::Abort) {
        if (const auto aborted = m_streams.find(value); aborted != m_streams.end()) {
            // The result is dropped: taking the message empties the stream and lowers
            // m_unfinishedBytes to match.
            aborted->second.skipped = 0;
            takeMessage(aborted->second);
        }
    } else if (value == 0 || value > 0x7FFFFFFF) {
        fail();
    } else {
        m_chunkSize = value;
    }
}

bool ChunkReader::fail()
{
    m_failed = true;
    return false;
}

} // namespace pavilo::rtmp
