/*
 * Runs the servers in this process and launches client programs against them. All clients go
 * through launch(), which gives them the server's address, a profile and the software renderer.
 * viewer() builds on stream() and client(), then drives the client into the room and returns only
 * once a picture has been reported.
 */
#include "bench/Stage.h"

#include "bench/TestClip.h"
#include "bench/Wait.h"

using namespace Qt::StringLiterals;

namespace pavilo::bench {

namespace {

// Most of the client's users have no graphics card, and it then picks Qt Quick's software renderer by itself. Here it
// is told to, in case this machine has one.
QProcessEnvironment withoutGraphicsCard()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QSG_RHI_BACKEND"_s);
    environment.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    return environment;
}

} // namespace

Stage::Stage()
{
    m_server.setRecording(false);
    m_server.startMedia();
}

StreamAddress Stage::stream(const QString& code)
{
    // A channel is fed once, and later calls only work out its address.
    if (!m_fed.contains(code)) {
        m_server.feedFile(code, clip::file(QCoreApplication::applicationDirPath()));
        m_fed.insert(code);
    }
    const QString media = m_server.addresses().media;
    return {media, media.section(u'/', 3), devserver::streamName(m_server.channel(code))};
}

QString Stage::program(const QString& name)
{
    return QCoreApplication::applicationDirPath() + u"/bench-"_s + name;
}

std::unique_ptr<Subject> Stage::client(const QString& userId, int column)
{
    return launch(userId, {u"--x"_s, QString::number(columnX(column))});
}

std::unique_ptr<Subject> Stage::caster(const QString& code)
{
    auto caster = launch(m_server.channel(code).casterId, {});
    // Waiting for the answer makes sure the caster has handled the command before anyone relies on
    // it.
    caster->ask(u"host"_s, code);
    return caster;
}

std::unique_ptr<Subject> Stage::viewer(const QString& userId, const QString& code, int column)
{
    stream(code);
    auto viewer = client(userId, column);
    viewer->ask(u"aim"_s, code);
    // Sent without waiting for an answer of the same name, as the event that matters is the
    // picture.
    viewer->send(u"tap"_s);
    const QJsonObject picture = viewer->await(u"picture"_s);
    // A window of another size would draw a different number of pixels, and the comparison with
    // the peers would mean nothing.
    require(QSize(picture["width"_L1].toInt(), picture["height"_L1].toInt()) == windowSize,
            u"the client's window is not of the size of its peers'"_s);
    require(picture["software"_L1].toBool(), u"the client does not draw with the software renderer"_s);
    return viewer;
}

std::unique_ptr<Subject> Stage::launch(const QString& userId, const QStringList& options)
{
    // The profile depends on the user alone, so later launches of the same user find what earlier
    // ones left there.
    QStringList arguments{u"--env-url"_s, m_server.envUrl(), u"--profile"_s, m_profiles.filePath(u"of-"_s + userId)};
    if (!userId.isEmpty())
        arguments << u"--user"_s << userId << u"--password"_s << m_server.account(userId).password;
    return std::make_unique<Subject>(program(u"client"_s), arguments + options, withoutGraphicsCard());
}

} // namespace pavilo::bench
