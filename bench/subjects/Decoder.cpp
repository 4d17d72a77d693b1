// bench-decoder SERVER STREAM plays a stream as a viewer's player does, sound included, and shows it nowhere.
#include "bench/subjects/Remote.h"
#include "media/Playback.h"
#include "rtmp/Stream.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace pavilo;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    int pictures = 0;
    media::Playback playback;
    playback.setBufferTime(2s);
    QObject::connect(&playback, &media::Playback::frameReady, [&pictures] { ++pictures; });

    rtmp::Connection connection;
    QObject::connect(&connection, &rtmp::Connection::statusReceived, [&](const QString& code) {
        // The stream is made only once the connection has succeeded; other status codes are passed
        // over.
        if (code != rtmp::status::ConnectSuccess)
            return;
        auto* stream = new rtmp::Stream(connection, &playback);
        QObject::connect(stream, &rtmp::Stream::mediaReceived, [&playback](const rtmp::MediaPacket& packet) {
            // The cast carries the type over by its number, so both enumerations must agree on the
            // values.
            playback.push({media::Packet::Type(packet.type), packet.timestamp, packet.body});
        });
        stream->play(arguments.value(2));
    });
    connection.open(arguments.value(1));

    // Any command is answered under its own name, which is what Subject::ask waits for. The count
    // runs from the start and is never reset: answers of 60 and then 360 mean 300 pictures in
    // between.
    bench::remote::listen(&application, [&pictures](const QString& command, const QString&) {
        bench::remote::report(command, {{u"pictures"_s, pictures}});
    });
    return QCoreApplication::exec();
}
