#include "bench/TestClip.h"

#include "bench/Wait.h"

#include <QDir>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace pavilo::bench::clip {

QString file(const QString& folder)
{
    // The noise keeps the encoders at their bit rates. With the encoder's lead-in, 374 AAC frames last as long as the
    // pictures do, so the loop has no seam.
    const QString picture = u"testsrc2=s=1280x720:r=%1,noise=alls=6:allf=t,drawbox=0:0:64:64:black:fill,"
                            u"drawbox=0:0:64:64:white:fill:enable='between(mod(n,%1),15,20)'"_s.arg(frameRate);
    const QString sound = u"aevalsrc='0.02*random(0)-0.01+0.5*sin(2*PI*1000*t)*between(mod(t,1),0.5,0.7)':"
                          u"s=48000:c=stereo,atrim=end_sample=%1"_s.arg(374 * 1024);
    QStringList arguments =
        u"-v error -nostdin -y -f lavfi -i %1 -f lavfi -i %2 -t 8 -c:v libx264 -preset veryfast -pix_fmt yuv420p "
        u"-colorspace bt709 -b:v 2500k -maxrate 2500k -bufsize 2500k -g %3 -sc_threshold 0 -c:a aac -b:a 128k"_s
            .arg(picture, sound, QString::number(keyFrameSeconds * frameRate))
            .split(u' ');

    const QString path = QDir(folder).filePath(u"clip-%1.mov"_s.arg(qHash(arguments.join(u' '), 0), 0, 16));
    const QString unfinished = QDir(folder).filePath(u"clip-unfinished.mov"_s);
    require(QFile::exists(path)
                || (QProcess::execute(u"ffmpeg"_s, arguments << unfinished) == 0 && QFile::rename(unfinished, path)),
            u"ffmpeg could not make the clip"_s);
    return path;
}

} // namespace pavilo::bench::clip
