/*
 * Runs one client as a seeded account with a chat panel of its own, and records the panel's
 * signals for tests to inspect. Choosing a channel only fills in the client's data; joining
 * attaches the panel and waits until it is usable. The ChatTest helpers at the end read the
 * server's room instead, so a test can compare both sides.
 */
#include "Participant.h"

#include "devserver/RtmpServer.h"
#include "services/APIManager.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {

// The channel is chosen before the panel is built, so the panel starts with channel data in place.
// The handlers capture this, so a Participant must stay at its address.
Participant::Participant(DevServer& server, const QString& id, const QString& channelCode)
    : client(server)
    , m_server(server)
    , m_id(id)
{
    client.startAs(id);
    choose(channelCode);
    chat = std::make_unique<ChattingComponent>(client.services());
    using Panel = ChattingComponent;
    QObject::connect(chat.get(), &Panel::closeRequested, [this](CloseType type) { closes.append(type); });
    QObject::connect(chat.get(), &Panel::heartShown, [this](const ChatLine& line) { hearts.append(line); });
    QObject::connect(chat.get(), &Panel::playFanBgm, [this](const QString& msgcode) { sounds.append(msgcode); });
    QObject::connect(chat.get(), &Panel::kickoutRequested,
                     [this](const ChatUser& user, KickType type) { kicks.emplaceBack(user, type); });
}

// Does not attach the panel; call join() afterwards to enter the new channel. For the channel's
// own caster, live_watch_data is left as it was.
void Participant::choose(const QString& channelCode)
{
    m_channelCode = channelCode;
    const devserver::Channel& channel = m_server.channel(channelCode);
    APIManager& holders = client.services().holders;
    holders.channel_now_data = ChannelInfo::buildChannelInfo(m_server.records().channel(channel));
    holders.channel_now_data->casterChatServer = holders.version_data.serverChat;
    if (channel.casterId != m_id)
        holders.live_watch_data = WatchData::from(m_server.records().watch(channel, m_server.account(m_id)));
}

// Returns once the participant's own row and the chat notice are in, so neither can turn up in the
// middle of a test.
Participant& Participant::join()
{
    chat->attach();
    client.await([this] { return chat->viewers()->find(m_id) != nullptr; }, u"the own row"_s);
    awaitLine(client.services().holders.version_data.chatNotice);
    return *this;
}

QStringList Participant::lines() const
{
    QStringList texts;
    for (const LineRow& row : chat->lines()->rows())
        texts.append(row.text);
    return texts;
}

// Searches all lines, old ones included: a text that is already there ends the wait at once.
void Participant::awaitLine(const QString& text)
{
    client.await([&] { return lines().contains(text); }, text);
}

// Sends a mark through the server and waits for it to come back, by which time what was sent ahead
// of it has been handled.
void Participant::catchUp()
{
    // Twice, for what the client sends in answer to what it has only just heard.
    for (int round = 0; round < 2; ++round) {
        // Static, so the number goes on across calls and participants, and a late echo of an
        // earlier mark cannot match.
        static int marks = 0;
        const QVariant mark = u"mark %1"_s.arg(++marks);
        bool echoed = false;
        // Lives for one round; its destruction drops the connection before echoed goes out of
        // scope.
        QObject listener;
        QObject::connect(chat.get(), &ChattingComponent::viewEventRanking, &listener,
                         [&](const QVariant& record) { echoed |= record == mark; });
        chat->sendEventRankingList(u"viewRankingList"_s, mark);
        if (m_server.channel(m_channelCode).casterId != m_id) {
            // Only the caster may write it. Its refusal shows that the server has come this far, and the server's
            // own mark then that the client has.
            devserver::SharedSlots& object = m_server.room(m_channelCode).chat;
            const int refusals = object.refusals();
            client.await([&] { return object.refusals() > refusals; }, u"the refusal of "_s + mark.toString());
            // Told to this participant's connections alone, so other clients do not see the mark.
            for (devserver::Peer* peer : object.subscribers()) {
                if (peer->userId == m_id)
                    object.tell(*peer, u"viewRankingList"_s, mark);
            }
        }
        client.await([&] { return echoed; }, mark.toString());
    }
}

QStringList Participant::viewerIds() const
{
    QStringList ids;
    for (int row = 0; row < chat->viewers()->rowCount(); ++row)
        ids.append(chat->viewers()->at(row).id);
    return ids;
}

// Chat text is stored as Base64 of UTF-8 and is decoded here; lines with another action are
// skipped.
QStringList ChatTest::said()
{
    QStringList texts;
    for (const QVariantMap& line : room.lines()) {
        if (line[u"action"_s] == u"msg"_s)
            texts.append(QString::fromUtf8(QByteArray::fromBase64(line[u"msg"_s].toByteArray())));
    }
    return texts;
}

// Gives code, space, nickname. A line without a nickname still ends in the space.
QStringList ChatTest::announced()
{
    QStringList codes;
    for (const QVariantMap& line : room.lines()) {
        if (line[u"action"_s] == u"info"_s)
            codes.append(line[u"msgcode"_s].toString() + u' ' + line[u"nickName"_s].toString());
    }
    return codes;
}

} // namespace pavilo::test
