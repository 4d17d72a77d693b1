#pragma once

#include "devserver/Sessions.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QVariant>

#include <map>

namespace pavilo::devserver {

struct Account {
    QString id;
    QString nick;
    QString idx;      ///< Given by State::addAccount when left empty.
    QString password; ///< Likewise: seed::Password.
    QString gender = QStringLiteral("M");
    qint64 hearts = 0;
    bool verified = true;
    bool adult = true;
    bool admin = false;
    bool fullRoomTicket = false;
    bool listUp = false;
    bool specialHeart = false;
    QStringList bookmarks; ///< Login ids.
    QVariantMap setUp;     ///< Laid over the default broadcast set-up.

    // As a broadcaster. Other users are named by their idx.
    QMap<QString, qint64> fans;
    QSet<QString> managers;
};

/// What a channel shows once it is fed.
enum class Picture { Scene, ColourBars };

struct Channel {
    QString casterId;
    QString title;
    QString code; ///< Given by State::addChannel when left empty.
    QString category = QStringLiteral("etc");
    QString type = QStringLiteral("free"); ///< "free", "fan", "charged" or "direct".
    QString password;
    bool adult = false;
    int fanLevel = 0;
    int entryHearts = 0;
    int users = 0;
    int userMax = 300;
    int popular = 0;
    int recommendations = 0;
    QDateTime started = QDateTime::currentDateTime();
    bool portrait = false;
    bool h264 = true;
    Picture picture = Picture::Scene;
    int appServer = 0; ///< 0 is the one that the environment names, 1 the other.
    QString partnerCode = QStringLiteral("pavilo");
    bool fromClient = false; ///< Started by a client, not seeded.
    bool registered = true;  ///< Known to the application servers.
    QVariantMap overrides;   ///< Laid over its list entry and its channel record.

    // Users are named by their idx.
    QSet<QString> unlocked;
    QSet<QString> banned;
    QSet<QString> recommenders;
    QMap<QString, qint64> sponsors;
};

struct Deal {
    QString idx;
    QString fromId;
    QString toId;
    qint64 hearts = 0;
    QString channelCode; ///< The broadcast that the hearts were given in, if any.
    int sponType = 0;
    bool announced = false; ///< Its heart line has been passed on.
};

/// Everything that the servers know. A change shows in the next answer; references stay valid until a removal.
struct State {
    std::map<QString, Account> accounts; ///< By login id.
    std::map<QString, Channel> channels; ///< By media code.
    QList<Deal> deals;
    Sessions sessions;
    QMap<QString, bool> verifications; ///< Whether the person of each open verification is of age.

    QVariantMap environment; ///< Laid over the environment answer: "version", "displayAdultYN", ...
    int maintenance = 0;     ///< 1 regular, 2 temporary: the probe says so and the API is unavailable.
    QStringList deniedWords;
    int banners = 3;
    QVariantMap eventRanking;
    QString eventStep; ///< Step of the running event, such as "run_list". Empty: there is no event.

    /// These two throw for a name that does not exist.
    Account& account(const QString& id) { return accounts.at(id); }
    Channel& channel(const QString& code) { return channels.at(code); }

    Account* findAccount(const QString& id);
    Account* findAccountByIdx(const QString& idx);
    Channel* findChannel(const QString& code);
    Channel* findChannelOf(const QString& casterId);
    Deal* findDeal(const QString& idx);

    Account& addAccount(Account account);
    /// Adds the caster's account too, if there is none.
    Channel& addChannel(Channel channel);

    void setFanLevel(const QString& casterId, const QString& viewerId, int level);
    void setManager(const QString& casterId, const QString& viewerId, bool manager = true);
    /// Moves hearts without any check, and counts them for the fan level and, if given, the channel's sponsors.
    Deal transfer(Account& from, Account& to, qint64 hearts, Channel* channel = nullptr);

    int lastUserIdx = 1000;
    int lastMediaCode = 9000;
};

/// Hearts given in all that make a fan of \a level, 0 to 5.
qint64 heartsForFanLevel(int level);
int fanLevel(const Account& caster, const QString& viewerIdx);

} // namespace pavilo::devserver
