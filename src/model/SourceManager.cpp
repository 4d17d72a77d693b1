/*
 * Builds the URLs of badges, award marks and heart stickers from names. The badge and award
 * look-ups end in `image`, which answers only for pictures compiled into the program's resources.
 * `getHeartImg` works differently: small helpers each propose a sticker name or an empty text, and
 * the first name that is not empty becomes an address on the sticker server. Nothing here keeps
 * state between calls apart from two constant tables, so the ranking, the time and the user come
 * in through the context.
 */
#include "model/SourceManager.h"

#include "model/Config.h"
#include "model/EventRanking.h"

#include <QFile>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::SourceManager {

namespace {

// A guest has no id, and must not be taken for an entry that lacks one.
bool isSame(const QString& listed, const QString& wanted)
{
    return !wanted.isEmpty() && listed == wanted;
}

bool isRunning(const EventRanking::Hearts& hearts, qint64 now)
{
    // Both ends count: hearts from 1000 to 2000 run at 1000 and at 2000, but not at 2001.
    return hearts.startDateTime <= now && now <= hearts.endDateTime;
}

QString amountSticker(qint64 amount, const QString& authGender)
{
    if (std::ranges::find(Config::heart_arr, amount) == Config::heart_arr.end())
        return {};
    QString name = u"400x272_%1"_s.arg(amount);
    // "M" and "U" share the "_m" picture; any other text, an empty one included, takes "_w".
    if (Config::hasGenderedSticker(amount))
        name += authGender == u"M" || authGender == u"U" ? u"_m"_s : u"_w"_s;
    return name;
}

// An entry outside its period is passed over, so a later running one can still match. The first
// that fits wins.
QString casterSticker(const EventRanking& ranking, const QString& casterIdx, qint64 amount, qint64 now)
{
    for (const auto& hearts : ranking.specialHeartBj) {
        if (isSame(hearts.userIdx, casterIdx) && hearts.heartArray.contains(amount) && isRunning(hearts, now))
            return u"signature_%1_%2"_s.arg(casterIdx, QString::number(amount));
    }
    return {};
}

QString signatureSticker(const EventRanking& ranking, const QString& userId, qint64 amount, qint64 now)
{
    QString name;
    // The loop does not stop at a match, so the last matching entry decides. An entry outside its
    // period still yields a name, which keeps `getHeartImg` from reaching the special heart.
    for (const auto& hearts : ranking.signatureHeartFan) {
        if (!isSame(hearts.userId, userId) || !hearts.heartArray.contains(amount))
            continue;
        // The server's files really differ in case: "Signature_" for fans, "signature_" for broadcasters.
        name = isRunning(hearts, now) ? u"Signature_%1_%2"_s.arg(hearts.userIdx, QString::number(amount))
                                      : u"heart_ranker1"_s;
    }
    return name;
}

QString rankerSticker(const EventRanking& ranking, const QString& userId)
{
    QString name;
    for (const auto& entry : ranking.fanRank) {
        if (isSame(entry.userId, userId))
            name = entry.rank == 1 ? u"heart_ranker1"_s : u"heart_ranker2"_s;
    }
    return name;
}

} // namespace

QUrl image(const QString& name)
{
    // `QFile` knows a resource as ":/…" and `QUrl` as "qrc:/…", so the path is tested in one form
    // and returned in the other.
    const QString resource = u":/assets/catalogue/%1.svg"_s.arg(name);
    return QFile::exists(resource) ? QUrl(u"qrc"_s + resource) : QUrl();
}

QUrl image(const QString& prefix, int number)
{
    return image(prefix + QString::number(number));
}

QUrl awardBj(const QString& kind)
{
    static const QHash<QString, QString> names{
        {u"best"_s, u"awardBjBest"_s},   {u"fan"_s, u"awardBjFan"_s},     {u"limit_fan"_s, u"awardBjLimit"_s},
        {u"watch"_s, u"awardBjWatch"_s}, {u"recom"_s, u"awardBjRecom"_s}, {u"18"_s, u"awardBj18"_s},
        {u"44"_s, u"awardBj44"_s},       {u"282"_s, u"awardBj282"_s},     {u"777"_s, u"awardBj777"_s},
        {u"1004"_s, u"awardBj1004"_s},
    };
    // An unknown kind gives an empty name, which is looked up like any other.
    return image(names.value(kind));
}

QUrl awardUser(const QString& kind)
{
    static const QHash<QString, QString> names{
        {u"recom"_s, u"awardUserRecom"_s}, {u"18"_s, u"awardUser18"_s},   {u"44"_s, u"awardUser44"_s},
        {u"282"_s, u"awardUser282"_s},     {u"777"_s, u"awardUser777"_s}, {u"1004"_s, u"awardUser1004"_s},
    };
    return image(names.value(kind));
}

QUrl SpecialHeart()
{
    return image(u"SpecialHeart"_s);
}

QUrl getHeartImg(const StickerContext& context, qint64 amount, const QString& userId, bool special)
{
    const EventRanking ranking = context.eventRanking ? *context.eventRanking : EventRanking();
    // The name is joined on directly, so `stickerImageUrl` must bring its own final separator.
    const auto onServer = [&](const QString& name) { return QUrl(context.stickerImageUrl + name + u".png"_s); };

    // The strongest claim comes first.
    for (const QString& name :
         {amountSticker(amount, context.authGender), casterSticker(ranking, context.casterIdx, amount, context.now),
          signatureSticker(ranking, userId, amount, context.now)}) {
        if (!name.isEmpty())
            return onServer(name);
    }
    // Reached only when no named sticker applies: an amount with its own picture wins over the
    // special heart.
    if (special)
        return context.isIOS ? onServer(u"300x200_sp"_s) : SpecialHeart();
    const QString ranker = rankerSticker(ranking, userId);
    return onServer(ranker.isEmpty() ? u"400x272_0"_s : ranker);
}

} // namespace pavilo::SourceManager
