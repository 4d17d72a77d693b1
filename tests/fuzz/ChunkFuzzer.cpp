/*
 * Decodes the same bytes whole and in pieces, then encodes the messages and decodes them again,
 * aborting if any of the three results differ.
 */
#include "rtmp/ChunkReader.h"
#include "rtmp/ChunkWriter.h"

using namespace pavilo::rtmp;

namespace {

// pieceSize must be positive for the loop to advance; empty input skips the loop, so a size of 0
// is harmless then.
QList<Message> readInPieces(const QByteArray& bytes, qsizetype pieceSize)
{
    ChunkReader reader;
    QList<Message> messages;
    for (qsizetype position = 0; position < bytes.size(); position += pieceSize) {
        reader.feed(bytes.mid(position, pieceSize));
        while (const auto message = reader.next())
            messages.append(*message);
    }
    return messages;
}

} // namespace

// The messages do not depend on how the network cut the bytes, and survive being written back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte only sets the piece size, from 1 to 256.
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const QList<Message> messages = readInPieces(bytes, bytes.size());
    if (readInPieces(bytes, data[0] + 1) != messages)
        qFatal("The messages depend on the cuts");

    ChunkWriter writer;
    QByteArray written;
    for (const Message& message : messages) {
        written += writer.write(message);
        // The result is dropped; the split runs only to exercise its parsing.
        if (message.type == MessageType::Aggregate)
            splitAggregate(message);
    }
    if (readInPieces(written, written.size()) != messages)
        qFatal("The messages cannot be written back");
    return 0;
}
