#pragma once

#include "devserver/SharedSlots.h"

#include <QSet>

#include <deque>

namespace pavilo::devserver {

struct Channel;
struct Deal;
struct State;

/// The chat of one channel. Its public functions act as another client in the room would, or as the server itself.
///
/// A client writes only what is its own: its record in the list object, the caster's flags, and the moderation
/// actions that its standing allows into the records of those present. Lines are numbered and written by the server
/// alone, and speak only for their sender: a heart line, for hearts that the sender gave in this room, once. Records
/// and lines carry the login of the connection that sent them, and the standing that the server holds for it. Nobody
/// but an operator puts out or mutes a manager. The change that puts a user out is the last that their connection
/// hears of the room: it may then say one farewell and delete the slot, which nobody else rewrites, and a banned user
/// is not let back in.
class ChatRoom {
public:
    static constexpr int HistoryLines = 1000;
    /// The longest line taken from a client, in AMF0. A typed line has at most 32,767 characters, which come to less
    /// than 128 KiB in Base64 of their UTF-8, so this leaves room for its other members and for a margin.
    static constexpr qsizetype LineBytes = 256 * 1024;
    /// The longest record in the list, in AMF0. An honest one is a dozen short members, well under 1 KiB; a few long
    /// ones would fill every client's copy of the list, and a newcomer would go unlisted.
    static constexpr qsizetype RecordBytes = 8 * 1024;

    ChatRoom(State& state, const Channel& channel, const Rewrite& rewrite);

    SharedSlots chat; ///< Line slots and room flags, such as "freeze", "adminBlind" and "castStop".
    SharedSlots list; ///< One slot for each user present, named by login id.

    /// The latest lines with their "lastChatId", oldest first, whether or not their slots were trimmed.
    const std::deque<QVariantMap>& lines() const { return m_history; }

    /// Numbers the line, stores it and sends it to everybody. Returns the number.
    int addLine(const QVariantMap& line);
    /// The same for a line that a client sent, which is marked as that user's. Nothing for a line that the user may
    /// not say.
    std::optional<int> addLineFrom(const QString& userId, QVariantMap line);
    /// The same, but nobody hears of it until they ask for its number.
    int loseLine(const QVariantMap& line);

    // An id without an account gets one.
    void say(const QString& userId, const QString& text) { addLine(textLine(userId, text)); }
    /// A genuine deal and its heart line.
    void sendHearts(const QString& userId, qint64 hearts);
    /// \a changes are laid over the user's record.
    void join(const QString& userId, const QVariantMap& changes = {});
    /// A client's own registration. False for a record that is no record, or a user who is put out.
    bool enter(const QString& userId, const QVariant& record);
    void leave(const QString& userId) { list.set(userId, {}); }
    /// Writes a present user's record back with \a changes, such as {"action": "userMute", "mute": true}.
    void change(const QString& userId, const QVariantMap& changes);

    QVariantMap textLine(const QString& userId, const QString& text);
    /// Who the user is and what they are in this room, as the accounts and the API have it. Every client believes
    /// these members of a record or a line, so they never come from its writer.
    QVariantMap vouchedFor(const QString& userId) const;
    QVariantMap userRecord(const QString& userId);

    /// For the server.
    void resend(Peer& peer, int number) const;
    /// Banned from this room: neither heard nor listed again.
    bool bars(const QString& userId) const;
    /// Banned, or told to go by the own slot.
    bool isPutOut(const QString& userId) const;
    /// The connection was there when its user was put out.
    bool isDismissed(const Peer& peer) const { return chat.isSilenced(peer) || list.isSilenced(peer); }
    /// Either: the connection says nothing more but its farewell.
    bool isOut(const Peer& peer) const;
    /// The list holds the user's record, so every client shows who talks.
    bool isListed(const QString& userId) const;

private:
    enum class Standing { Viewer, Manager, Caster, Operator };

    Standing standingOf(const QString& userId) const;
    /// A line speaks only for its sender.
    bool maySay(const QString& userId, const QVariantMap& line) const;
    /// The deal on record that a heart line tells of, as it was given, if it is the sender's and not yet told.
    Deal* dealTold(const QString& userId, const QVariantMap& line) const;
    /// A farewell fits the put-out in the own slot, once.
    bool farewellDue(const QString& userId, const QString& msgcode) const;
    std::optional<QVariant> ownRecord(const QString& userId, const QVariant& record) const;
    std::optional<QVariant> admitToChat(const Peer& writer, const QString& slot, const QVariant& value) const;
    std::optional<QVariant> admitToList(const Peer& writer, const QString& slot, const QVariant& value) const;
    void listStored(const QString& slot, const QVariant& value);
    QVariantMap number(QVariantMap line);
    void trim();

    State& m_state;
    QString m_code;
    QString m_casterId;
    std::deque<QVariantMap> m_history;
    int m_lastNumber = 0;
    QSet<QString> m_farewellsDue; ///< By slot.
};

} // namespace pavilo::devserver
