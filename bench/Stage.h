#pragma once

#include "bench/Subject.h"
#include "devserver/DevServer.h"

#include <QSize>
#include <QTemporaryDir>

namespace pavilo::bench {

struct StreamAddress {
    QString server; ///< With the application.
    QString application;
    QString name;
};

/// The servers, which run in this process and so are never counted, and the ways to start a subject against them.
class Stage {
public:
    /// The client's own choice on the virtual display; the peers are given the same.
    static constexpr QSize windowSize{540, 924};

    Stage();

    devserver::DevServer& server() { return m_server; }
    /// Puts the clip on that channel, unless it is there.
    StreamAddress stream(const QString& code);

    /// One of the programs of subjects/.
    static QString program(const QString& name);
    /// Launches the client, logged in unless \a userId is empty. Windows that run together take different columns.
    std::unique_ptr<Subject> client(const QString& userId, int column = 0);
    /// The client of the channel's caster, which has joined the channel's chat. It has no window and sends no video.
    std::unique_ptr<Subject> caster(const QString& code);
    /// A client that has entered the channel's room and shows its picture.
    std::unique_ptr<Subject> viewer(const QString& userId, const QString& code, int column = 0);
    static int columnX(int column) { return column * (windowSize.width() + 20); }

private:
    std::unique_ptr<Subject> launch(const QString& userId, const QStringList& options);

    devserver::DevServer m_server;
    QTemporaryDir m_profiles;
    QSet<QString> m_fed;
};

} // namespace pavilo::bench
