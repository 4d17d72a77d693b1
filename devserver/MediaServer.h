#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pavilo::devserver {

/// nginx with its RTMP module, on the loopback interface, for as long as this object and its process live.
class MediaServer {
public:
    /// \a applications are the paths that clients may connect to, such as "live".
    explicit MediaServer(QStringList applications = {QStringLiteral("live")});
    ~MediaServer();
    Q_DISABLE_COPY_MOVE(MediaServer)

    /// Blocks until the server accepts connections. Port 0 picks a free one; pass port() to come back after stop().
    [[nodiscard]] bool start(quint16 port = 0);
    /// Ends the server at once, as a crash would, even if it is frozen.
    void stop();

    QString errorString() const { return m_error; }
    quint16 port() const { return m_port; }
    /// "rtmp://127.0.0.1:PORT/APPLICATION", by default for the first application.
    QString url(const QString& application = {}) const;
    /// The server is this one process, so SIGSTOP freezes all of it. 0 when it does not run.
    qint64 pid() const { return m_process.processId(); }

private:
    bool launch();
    QString configuration() const;

    QStringList m_applications;
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace pavilo::devserver
