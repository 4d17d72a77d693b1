#include "devserver/Clip.h"

#include "devserver/Pictures.h"
#include "devserver/State.h"

#include <QCryptographicHash>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

namespace {

QString cacheFolder()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/pavilo-devserver"_s;
    QDir().mkpath(folder);
    return folder;
}

QString videoFilter(const Channel& channel, QSize size)
{
    const QString repeat = u"scale=out_color_matrix=bt601,format=yuv420p,loop=-1:1,"_s;
    // Everything that moves has a period of 8 s, the clip's length, so the loop does not show.
    const QString motion =
        channel.picture == Picture::ColourBars
            ? u"split[bars][dot];[dot]crop=16:16:0:0,lutyuv=y=128[grey];[bars][grey]overlay=(W-w)*t/8:H-h,"_s
            : u"crop=iw*0.92:ih*0.92:(iw-ow)*(1+sin(t*PI/4))/2:(ih-oh)*(1+cos(t*PI/4))/2,"_s;
    // A phone sends what its sensor sees; viewers turn a front camera's picture back by 90 degrees.
    const bool sideways = channel.portrait && !channel.h264;
    return repeat + motion + u"scale=%1:%2:flags=fast_bilinear,setsar=1"_s.arg(size.width()).arg(size.height())
           + (sideways ? u",transpose=clock"_s : QString());
}

QStringList encoding(const Channel& channel, QSize size)
{
    const QString sound =
        channel.picture == Picture::ColourBars
            ? u"sine=440:r=48000"_s
            : u"aevalsrc='0.06*sin(2*PI*(264+66*mod(3*floor(t),5))*t)*exp(-4*mod(t,1))*min(80*mod(t,1),1)':s=48000"_s;
    const QString codecs = channel.h264 ? u"-c:v libx264 -preset veryfast -crf 23"_s : u"-c:v flv -q:v 4"_s;
    // A loop must hold 375 AAC frames, exactly 8 s, or the sound drifts. With H.264 it takes in the encoder's lead-in.
    const int samples = 1024 * (channel.h264 ? 374 : 375);
    // Not FLV, in which ffmpeg cannot always seek back to the start.
    return u"-v error -nostdin -framerate 25 -i scene.bmp -f lavfi -i %1 -t 8 -vf %2 -g 25 %3 "
           u"-af atrim=end_sample=%4 -c:a aac -b:a 64k clip.mov"_s
               .arg(sound, videoFilter(channel, size), codecs, QString::number(samples))
               .split(u' ');
}

} // namespace

Clip::Clip(const Channel& channel, const QString& scene)
    : m_workshop(cacheFolder() + u"/encoding-XXXXXX"_s)
{
    const QSize landscape = channel.h264 ? QSize(960, 540) : QSize(640, 360);
    const QSize size = channel.portrait ? landscape.transposed() : landscape;
    const QStringList arguments = encoding(channel, size);
    const QImage image = artwork(scene, size * 2);

    QCryptographicHash recipe(QCryptographicHash::Md5);
    recipe.addData(arguments.join(u' ').toUtf8());
    recipe.addData(QByteArrayView(image.constBits(), image.sizeInBytes()));
    m_file = cacheFolder() + u'/' + QString::fromLatin1(recipe.result().toHex()) + u".mov"_s;
    if (QFile::exists(m_file) || !m_workshop.isValid() || !image.save(m_workshop.filePath(u"scene.bmp"_s)))
        return;

    m_encoder.setWorkingDirectory(m_workshop.path());
    m_encoder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_encoder.start(u"ffmpeg"_s, arguments);
}

QString Clip::file()
{
    // Renamed only when whole, because several servers may share the cache.
    if (m_encoder.waitForFinished(-1) && m_encoder.exitStatus() == QProcess::NormalExit && m_encoder.exitCode() == 0)
        QFile::rename(m_workshop.filePath(u"clip.mov"_s), m_file);
    return QFile::exists(m_file) ? m_file : QString();
}

} // namespace pavilo::devserver
