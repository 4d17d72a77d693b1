/*
 * Runs ffmpeg as a child process that publishes one file at its natural speed, and takes its first
 * progress report as the sign that the stream is up.
 */
#include "devserver/Feed.h"

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

Feed::Feed(const QString& file, const QString& serverUrl, const QString& streamName)
{
    QStringList arguments =
        u"-v quiet -nostdin -progress pipe:1 -stats_period 3600 -re -stream_loop -1 -i"_s.split(u' ');
    arguments << file
              << u"-c copy -metadata scaleW=16 -metadata scaleH=9 -flvflags no_duration_filesize -f flv"_s.split(u' ')
              << u"-rtmp_app"_s << serverUrl.section(u'/', 3) << u"-rtmp_playpath"_s << streamName << serverUrl;
    // If this program dies without running the destructor, the kernel still ends ffmpeg.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(u"ffmpeg"_s, arguments);
}

Feed::~Feed()
{
    m_process.kill();
    m_process.waitForFinished();
}

bool Feed::waitUntilLive()
{
    // The first progress report follows the server's acceptance; the later ones are of no use.
    const bool live = m_process.waitForReadyRead(60000);
    m_process.closeReadChannel(QProcess::StandardOutput);
    return live;
}

} // namespace pavilo::devserver
