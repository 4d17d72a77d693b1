#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace pavilo::devserver {

struct Channel;

/// A few seconds of a channel's picture and sound, made to be looped. Encoded once and kept in the user's cache.
class Clip {
public:
    /// Starts encoding, unless it is cached. \a scene names the artwork to film.
    Clip(const Channel& channel, const QString& scene);

    /// Blocks until the clip is there. Empty when it could not be made.
    QString file();

private:
    QString m_file;
    QTemporaryDir m_workshop;
    QProcess m_encoder;
};

} // namespace pavilo::devserver
