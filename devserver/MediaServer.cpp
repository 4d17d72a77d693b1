/*
 * Runs nginx as a child process out of a temporary folder that holds its configuration, log and
 * pid file. Starting means choosing a port, writing a configuration for it, launching the process
 * and polling for the pid file. The port and the last error outlast the process, so the owner can
 * return to the same address or report what failed.
 */
#include "devserver/MediaServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::devserver {

namespace {

// Without a master process there is no worker to change user, which would cancel the parent-death signal.
constexpr auto configurationTemplate = R"(
load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off;
master_process off;
pid nginx.pid;
lock_file nginx.lock;
error_log error.log warn;
events { worker_connections 256; }
rtmp {
    access_log off;
    server {
        listen 127.0.0.1:%1;
        live on;
        meta copy;
        publish_notify on;
        idle_streams off;
        wait_key on;
%2    }
}
)";

QString findNginx()
{
    // An ordinary user's PATH has no sbin.
    const QString onPath = QStandardPaths::findExecutable(u"nginx"_s);
    return onPath.isEmpty() ? u"/usr/sbin/nginx"_s : onPath;
}

// The probe gives the port up on return, so the number is only likely to be free when nginx comes
// to bind it.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

MediaServer::MediaServer(QStringList applications)
    : m_applications(std::move(applications))
{
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // This runs in the child before nginx is executed. If the parent died before prctl() took
    // effect, no signal would follow, so the child compares its parent's pid with the one taken
    // beforehand and exits by itself.
    m_process.setChildProcessModifier([parent = getpid()] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
    });
}

MediaServer::~MediaServer()
{
    stop();
}

bool MediaServer::start(quint16 port)
{
    stop();
    // Another program may take a free port before nginx binds it.
    for (int attempts = port ? 1 : 3; attempts > 0; --attempts) {
        m_port = port ? port : freePort();
        if (launch())
            return true;
        // A launch that timed out may have left nginx running, and QProcess cannot start a second
        // process beside it.
        stop();
    }
    return false;
}

void MediaServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waiting makes sure that the process has let go of its port before anyone starts it again.
    m_process.waitForFinished();
}

QString MediaServer::url(const QString& application) const
{
    return u"rtmp://127.0.0.1:%1/%2"_s.arg(QString::number(m_port),
                                           application.isEmpty() ? m_applications.value(0) : application);
}

bool MediaServer::launch()
{
    QFile file(m_folder.filePath(u"nginx.conf"_s));
    // The folder is invalid if the system could not create it.
    if (!m_folder.isValid() || !file.open(QIODevice::WriteOnly)) {
        m_error = u"cannot write the configuration of nginx"_s;
        return false;
    }
    file.write(configuration().toUtf8());
    file.close();

    QFile pidFile(m_folder.filePath(u"nginx.pid"_s));
    QFile log(m_folder.filePath(u"error.log"_s));
    // A killed nginx leaves its pid file behind, and an old one would end the wait below at once.
    // An old log would put a past failure into the error message.
    pidFile.remove();
    log.remove();
    // The prefix makes the relative file names in the configuration land in the temporary folder.
    m_process.start(findNginx(), {u"-p"_s, m_folder.path(), u"-c"_s, file.fileName(), u"-e"_s, log.fileName()});
    if (!m_process.waitForStarted()) {
        m_error = u"cannot run nginx: "_s + m_process.errorString();
        return false;
    }

    // nginx writes its pid file once it listens; a trial connection might reach some other owner of the port.
    const QDeadlineTimer deadline(20s);
    while (!pidFile.exists()) {
        // This wait doubles as the pause of 10 ms between looks at the pid file, and notices at
        // once when nginx exits, for instance because its port is taken.
        if (m_process.waitForFinished(10) || deadline.hasExpired()) {
            m_error = u"nginx did not start"_s;
            if (log.open(QIODevice::ReadOnly))
                m_error += u": "_s + QString::fromLocal8Bit(log.readLine()).trimmed();
            return false;
        }
    }
    m_error.clear();
    return true;
}

QString MediaServer::configuration() const
{
    QString applications;
    for (const QString& name : m_applications)
        applications += u"        application \"%1\" { }\n"_s.arg(name);
    // Both values go into one arg() call, so a "%1" within an application's name is not replaced.
    return QString::fromLatin1(configurationTemplate).arg(QString::number(m_port), applications);
}

} // namespace pavilo::devserver
