#pragma once

#include "devserver/Addresses.h"
#include "devserver/AppServer.h"
#include "devserver/ChatServer.h"
#include "devserver/HttpServer.h"
#include "devserver/Seed.h"
#include "devserver/State.h"

namespace pavilo::devserver {

class Feed;
class MediaServer;

enum class Server { Environment, Api, App, OtherApp, Chat, Media };

/// All the servers that the client talks to, on loopback ports and on the caller's event loop.
///
///     DevServer server;
///     server.account(seed::Viewer).hearts = 5;
///     Hold answer = server.http().holdNext("dealLive/spon");
///     ... run a client against server.envUrl() ...
///     EXPECT_EQ(server.http().last("dealLive/spon").param("coin"), "3");
///     answer.release();
///     server.room(seed::FreeChannel).say(seed::Viewer2, "안녕하세요");
///
/// What goes wrong with the machine (a port in use, no nginx or ffmpeg) is thrown as std::runtime_error.
class DevServer {
public:
    /// Seeded, and listening at once. \a port is the environment server's; 0 picks a free one, as the others do.
    explicit DevServer(quint16 port = 0);
    ~DevServer();
    Q_DISABLE_COPY_MOVE(DevServer)

    QString envUrl() const { return m_addresses.environment; }
    const Addresses& addresses() const { return m_addresses; }

    State& state() { return m_state; }
    Account& account(const QString& id) { return m_state.account(id); }
    Channel& channel(const QString& code) { return m_state.channel(code); }
    /// The records as they travel, for filling a client's holders without a request.
    Records records() { return {m_state, m_addresses}; }
    /// A session key of that user, without a request.
    QString logIn(const QString& userId) { return m_state.sessions.logIn(userId); }

    HttpServer& http() { return m_http; }
    AppServer& app() { return m_app; }
    AppServer& otherApp() { return m_otherApp; }
    ChatServer& chat() { return m_chat; }
    ChatRoom& room(const QString& code) { return m_chat.room(code); }

    /// Starts nginx, unless it runs. Call it before a client asks for a channel's address or starts a broadcast.
    void startMedia();
    /// Starts nginx and the channels' looping streams, and returns when they can be played.
    void feed(const QStringList& codes);
    void feed(const QString& code) { feed(QStringList{code}); }
    /// The same with a file of the caller's, in codecs that FLV can carry.
    void feedFile(const QString& code, const QString& file);
    /// To viewers, the caster has stopped publishing.
    void stopFeed(const QString& code);

    /// Cuts the server's connections and refuses new ones.
    void kill(Server server);
    /// The server keeps its connections and stops answering.
    void freeze(Server server);
    /// Undoes either, at the same address. A media server that was killed must be fed again.
    void resume(Server server);
    /// Not for Server::Media.
    int connectionCount(Server server) { return listener(server).connectionCount(); }

    void logInElsewhere(const QString& userId);
    /// \a rewrite sees every HTTP answer, remote-call result and shared-object value before it is sent.
    void setRewrite(Rewrite rewrite) { m_rewrite = std::move(rewrite); }
    /// Requests and calls are kept for inspection unless this is switched off, as a long run should.
    void setRecording(bool on);

private:
    Listener& listener(Server server);
    QString listen(Server server, const QString& pattern, quint16 port = 0);
    void signalMedia(int signal);
    void startFeed(const QString& code, const QString& file);
    void awaitFeed(const QString& code);

    State m_state;
    Addresses m_addresses;
    Rewrite m_rewrite;
    HttpServer m_http;
    AppServer m_app;
    AppServer m_otherApp;
    ChatServer m_chat;
    std::unique_ptr<MediaServer> m_media;
    std::map<QString, std::unique_ptr<Feed>> m_feeds;
};

} // namespace pavilo::devserver
