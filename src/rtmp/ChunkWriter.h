#pragma once

#include "rtmp/Message.h"

namespace pavilo::rtmp {

/// Cuts messages into chunks. A chunk size message takes effect once it has passed through.
class ChunkWriter {
public:
    /// The payload must fit a 24-bit length.
    QByteArray write(const Message& message);

private:
    qsizetype m_chunkSize = 128;
};

} // namespace pavilo::rtmp
