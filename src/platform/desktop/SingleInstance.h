#pragma once

#include <QLockFile>
#include <QObject>

#include <memory>

class QLocalServer;

namespace pavilo {

/// Lets one client at a time use a profile, and carries the URL of any later launch to that client.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    /// `Failed`: the folder cannot be written to, or the client that has it does not answer.
    enum class Claim { Granted, HandedOver, Failed };

    /// The folder must exist, and be named by its canonical path.
    explicit SingleInstance(const QString& profileDir);
    ~SingleInstance() override;

    /// Takes the profile, or hands the URL (which may be empty) to the client that has it. Blocks in that case.
    Claim claim(const QString& url);

signals:
    void launchedAgain(const QString& url);

private:
    void listen();
    bool handOver(const QString& url) const;

    QLockFile m_lock;
    QString m_socketPath;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace pavilo
