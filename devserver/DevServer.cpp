/*
 * Joins the HTTP, app and chat servers to one shared state and one rewrite hook, and starts nginx
 * and the ffmpeg feeds only on demand. The constructor seeds the state, then records each address
 * once its port is known. A feed goes through a fixed order: nginx runs, the old publisher ends,
 * the new one starts, and its first report is awaited. Faults are dispatched by server: those in
 * this process go through their Listener, while the media server is another process and is
 * signalled or stopped.
 */
#include "devserver/DevServer.h"

#include "devserver/Clip.h"
#include "devserver/Feed.h"
#include "devserver/MediaServer.h"

#include <csignal>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

namespace {

void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

} // namespace

// HttpServer keeps a reference to m_rewrite, not a copy, so a later setRewrite() reaches it while
// it runs. That is why m_rewrite is declared before the servers.
DevServer::DevServer(quint16 port)
    : m_http(records(), m_rewrite)
    , m_app(records(), m_rewrite, std::bind_front(&DevServer::logInElsewhere, this))
    , m_otherApp(records(), m_rewrite, std::bind_front(&DevServer::logInElsewhere, this))
    , m_chat(m_state, m_rewrite)
{
    seed::fill(m_state);
    m_addresses.environment = listen(Server::Environment, u"http://127.0.0.1:%1/"_s, port);
    m_addresses.api = listen(Server::Api, u"http://127.0.0.1:%1"_s);
    m_addresses.app[0] = listen(Server::App, u"rtmp://127.0.0.1:%1/app"_s);
    m_addresses.app[1] = listen(Server::OtherApp, u"rtmp://127.0.0.1:%1/app"_s);
    m_addresses.chat = listen(Server::Chat, u"rtmp://127.0.0.1:%1/chat"_s);
}

DevServer::~DevServer() = default;

void DevServer::startMedia()
{
    if (!m_media)
        m_media = std::make_unique<MediaServer>();
    // The first start passes port 0, which picks a free one. After a kill, port() still holds the
    // old number, so the media address stays the same. A running server is left alone, because
    // start() would stop it first.
    const bool running = m_media->pid() || m_media->start(m_media->port());
    require(running, m_media->errorString());
    m_addresses.media = m_media->url();
}

void DevServer::feed(const QStringList& codes)
{
    std::map<QString, Clip> clips;
    for (const QString& code : codes)
        clips.try_emplace(code, channel(code), records().scene(channel(code)));
    // Every feed is started before the first is awaited, so the waits overlap. The map keeps the
    // clips alive until all have come up.
    for (auto& [code, clip] : clips)
        startFeed(code, clip.file());
    for (const QString& code : codes)
        awaitFeed(code);
}

void DevServer::feedFile(const QString& code, const QString& file)
{
    startFeed(code, file);
    awaitFeed(code);
}

void DevServer::stopFeed(const QString& code)
{
    // Destroying the Feed ends its ffmpeg process. A code without a feed is ignored.
    m_feeds.erase(code);
}

void DevServer::kill(Server server)
{
    if (server != Server::Media)
        return listener(server).kill();
    // The MediaServer object is kept, since it remembers the port for resume().
    if (m_media)
        m_media->stop();
    m_feeds.clear();
}

void DevServer::freeze(Server server)
{
    if (server == Server::Media)
        signalMedia(SIGSTOP);
    else
        listener(server).freeze();
}

void DevServer::resume(Server server)
{
    if (server != Server::Media)
        return require(listener(server).resume(), u"the server's port has been taken"_s);
    // This thaws a frozen nginx and does nothing to a killed one; startMedia() then does the
    // reverse.
    signalMedia(SIGCONT);
    startMedia();
}

void DevServer::logInElsewhere(const QString& userId)
{
    m_app.endLogin(userId);
    m_otherApp.endLogin(userId);
}

void DevServer::setRecording(bool on)
{
    m_http.setRecording(on);
    m_app.setRecording(on);
    m_otherApp.setRecording(on);
    m_chat.setRecording(on);
}

Listener& DevServer::listener(Server server)
{
    switch (server) {
    case Server::Environment:
        return m_http.environmentListener();
    case Server::Api:
        return m_http.apiListener();
    case Server::App:
        return m_app.listener();
    case Server::OtherApp:
        return m_otherApp.listener();
    case Server::Chat:
        return m_chat.listener();
    case Server::Media:
        break;
    }
    // Server::Media ends up here, so callers must deal with it before they ask for a listener.
    throw std::invalid_argument("the media server is another process");
}

QString DevServer::listen(Server server, const QString& pattern, quint16 port)
{
    require(listener(server).listen(port), u"cannot listen on port %1"_s.arg(port));
    return pattern.arg(listener(server).port());
}

void DevServer::signalMedia(int signal)
{
    // The check for a pid matters: kill() with pid 0 would signal this program's whole process
    // group.
    if (m_media && m_media->pid())
        ::kill(pid_t(m_media->pid()), signal);
}

void DevServer::startFeed(const QString& code, const QString& file)
{
    require(!file.isEmpty(), u"ffmpeg could not make the clip of channel "_s + code);
    // startMedia() fills in the address used below. stopFeed() waits for the old ffmpeg to exit,
    // so two publishers never compete for one stream name.
    startMedia();
    stopFeed(code);
    m_feeds[code] = std::make_unique<Feed>(file, m_addresses.media, streamName(channel(code)));
}

void DevServer::awaitFeed(const QString& code)
{
    require(m_feeds.at(code)->waitUntilLive(), u"ffmpeg could not publish channel "_s + code);
}

} // namespace pavilo::devserver
