#pragma once

#include "media/Ffmpeg.h"
#include "media/Time.h"

#include <QString>

#include <optional>

struct AVFormatContext;

namespace pavilo::media {

/// Decodes one track of a media file, starting again at its end.
class LoopingFile {
public:
    LoopingFile(QString path, AVMediaType track);
    ~LoopingFile();
    Q_DISABLE_COPY_MOVE(LoopingFile)

    /// The next frame, or null if the file gives none. Its pts is a Time that runs on from one round to the next.
    FramePtr next();

private:
    bool open();
    void close();
    FramePtr decode();

    QString m_path;
    AVMediaType m_track;
    AVFormatContext* m_input = nullptr;
    CodecPtr m_decoder;
    int m_stream = -1;
    std::optional<Time> m_offset;
    Time m_end{};
};

} // namespace pavilo::media
