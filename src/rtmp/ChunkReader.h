#pragma once

#include "rtmp/Message.h"

#include <unordered_map>

namespace pavilo::rtmp {

/// Puts messages together from interleaved chunks. It obeys chunk size and abort messages and does not pass them on.
/// A message longer than `limits::MessageSize` is passed over as it comes, without being kept.
class ChunkReader {
public:
    /// Takes bytes as they came, cut anywhere.
    void feed(const QByteArray& bytes);

    /// The next whole message; nothing when more bytes are needed or the reader has failed.
    std::optional<Message> next();

    /// The peer broke the format or a limit. There is no recovering from that.
    bool failed() const { return m_failed; }

private:
    struct Header {
        MessageType type{};
        quint32 streamId = 0;
        quint32 length = 0;
        quint32 timestamp = 0;
        quint32 delta = 0;
        bool extended = false;
    };

    struct ChunkStream {
        Header header;
        QByteArray unfinished;
        qsizetype skipped = 0; ///< of a message too long to keep
    };

    bool readHeader();
    bool readBody();
    static qsizetype received(const ChunkStream& stream);
    Message takeMessage(ChunkStream& stream);
    void obey(const Message& control);
    bool fail();

    QByteArray m_input;
    qsizetype m_position = 0;
    std::unordered_map<quint32, ChunkStream> m_streams;
    ChunkStream* m_current = nullptr; ///< whose chunk is being read; null between chunks
    qsizetype m_chunkRemainder = 0;
    qsizetype m_chunkSize = 128;
    qsizetype m_unfinishedBytes = 0;
    bool m_failed = false;
};

} // namespace pavilo::rtmp
