#pragma once

#include "chat/ChattingComponent.h"
#include "support/TestClient.h"

namespace pavilo::test {

/// A client with a chat panel and no room around it, and what the panel has reported.
class Participant {
public:
    /// Logs in, and holds what the watch entry or the start of a broadcast would have left.
    Participant(DevServer& server, const QString& id, const QString& channelCode);

    void choose(const QString& channelCode);
    /// Attaches, and returns once the user is listed and the notice shown.
    Participant& join();

    /// The texts of the line list.
    QStringList lines() const;
    void awaitLine(const QString& text);
    /// Returns when the server has handled all that this client sent, and the client all that the server sent.
    void catchUp();
    QStringList viewerIds() const;

    TestClient client;
    std::unique_ptr<ChattingComponent> chat;

    QList<CloseType> closes;
    QList<ChatLine> hearts;
    QList<std::pair<ChatUser, KickType>> kicks;
    QStringList sounds;

private:
    DevServer& m_server;
    QString m_id;
    QString m_channelCode;
};

/// A broadcast of `seed::Caster`, whose client is not there unless the test makes it.
class ChatTest : public testing::Test {
protected:
    /// The texts of the messages that have reached the server.
    QStringList said();
    /// The info lines that have reached the server, as "msgcode nickName".
    QStringList announced();
    QString nick(const QString& id) { return server.account(id).nick; }

    DevServer server;
    const QString code = server.state().addChannel({.casterId = seed::Caster}).code;
    devserver::ChatRoom& room = server.room(code);
};

} // namespace pavilo::test
