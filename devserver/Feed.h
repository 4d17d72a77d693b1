#pragma once

#include <QProcess>

namespace pavilo::devserver {

/// ffmpeg publishing a file in a loop, without encoding it again, for as long as this object lives.
class Feed {
public:
    Feed(const QString& file, const QString& serverUrl, const QString& streamName);
    ~Feed();
    Q_DISABLE_COPY_MOVE(Feed)

    /// Blocks until the stream can be played.
    [[nodiscard]] bool waitUntilLive();

private:
    QProcess m_process;
};

} // namespace pavilo::devserver
