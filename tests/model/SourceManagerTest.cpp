/*
 * Checks picture lookups against the pictures that are really built into the program. Resource
 * addresses are turned into paths and drawn with Qt's SVG renderer, because a file that exists may
 * still draw nothing. Numbered catalogue families are asked for one step beyond both of their
 * ends. For heart stickers only the chosen address is compared, first without an event and then
 * with all the event rules competing.
 */
#include "model/SourceManager.h"
#include "model/EventRanking.h"
#include "model/StartData.h"
#include "support/Printers.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using namespace SourceManager;

QString resourceOf(const QUrl& url)
{
    // Qt opens resources as files under ":/", not under "qrc:/", so only the path of the address
    // is kept: qrc:/assets/a.svg becomes :/assets/a.svg.
    return u':' + url.path();
}

QImage render(const QString& resource)
{
    QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. Without this, isBlank() and the comparison of two
    // renderings would depend on chance.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // A file that is missing or cannot be parsed draws nothing, so the picture stays transparent
    // and isBlank() reports it.
    QSvgRenderer(resource).render(&painter);
    return picture;
}

bool isBlank(const QImage& picture)
{
    // The copy has the same size and format, which QImage compares as well, so only the pixels can
    // make a difference.
    QImage blank = picture.copy();
    blank.fill(Qt::transparent);
    return picture == blank;
}

TEST(Artwork, EveryPictureDrawsWithQt)
{
    // The fixed count notices lost pictures. The loop below cannot, as it would pass over an empty
    // folder without a single check.
    EXPECT_EQ(QDir(u":/assets/catalogue"_s).count(), 87);
    for (QDirIterator files(u":/assets"_s, {u"*.svg"_s}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        EXPECT_FALSE(isBlank(render(file))) << file.toStdString();
    }
}

TEST(Artwork, TabsLookDifferentWhenSelected)
{
    using namespace StartData;
    for (const auto& [normal, selected] : {std::pair{live_btn, live_selected_btn},
                                           {ranking_btn, ranking_selected_btn},
                                           {favor_btn, favor_selected_btn},
                                           {cast_btn, cast_selected_btn},
                                           {set_btn, set_selected_btn}}) {
        const QImage plain = render(resourceOf(QUrl(normal)));
        const QImage lit = render(resourceOf(QUrl(selected)));
        EXPECT_FALSE(isBlank(plain) || isBlank(lit) || plain == lit) << normal.data();
    }
}

TEST(Artwork, SpecialHeartSheetHoldsExactlyItsFrames)
{
    const QSize sheet = QSvgRenderer(resourceOf(SpecialHeart())).defaultSize();
    const int columns = sheet.width() / specialHeartFrameSize.width();
    ASSERT_GT(columns, 0);
    EXPECT_EQ(sheet.width(), columns * specialHeartFrameSize.width());
    // Frames lie in rows, and multiplying instead of dividing leaves nothing to rounding: 12
    // frames in 4 columns need a sheet exactly 3 frames high.
    EXPECT_EQ(sheet.height() * columns, specialHeartFrameCount * specialHeartFrameSize.height());
}

TEST(Catalogue, NumberedFamiliesEndWhereTheirPicturesDo)
{
    const struct {
        QString prefix;
        int first;
        int last;
    } families[] = {
        {u"FanLevel"_s, 0, 5},        {u"FanLevelRanker"_s, 0, 5}, {u"FanBestRanker"_s, 1, 2},
        {u"FanBestRankerMg"_s, 1, 2}, {u"rankerBjChat"_s, 1, 3},   {u"rankerBjViewer"_s, 1, 3},
        {u"rankerBjList"_s, 1, 3},    {u"ThumbBg"_s, 1, 3},        {u"SponRankIcon"_s, 1, 10},
    };
    for (const auto& [prefix, first, last] : families) {
        // One number before and one after the family must give an empty address. FanBestRanker is
        // asked for 0 to 3, and only 1 and 2 may be found; a family that starts at 0 is asked for
        // -1.
        for (int number = first - 1; number <= last + 1; ++number)
            EXPECT_EQ(image(prefix, number).isEmpty(), number < first || number > last)
                << prefix.toStdString() << number;
    }
    EXPECT_EQ(image(u"FanLevel"_s, 3), QUrl(u"qrc:/assets/catalogue/FanLevel3.svg"_s));
}

TEST(Catalogue, EveryAwardKindHasItsOwnMark)
{
    QSet<QUrl> marks;
    // Ten kinds asked for twice make 20 addresses. The four empty ones fall together into one
    // entry of the set, and 16 remain once it is removed, provided that no two marks share a
    // picture.
    for (const QString& kind : u"best fan limit_fan watch recom 18 44 282 777 1004"_s.split(u' '))
        marks << awardBj(kind) << awardUser(kind);

    EXPECT_TRUE(marks.remove(QUrl())); // Viewers have no marks for the first four kinds.
    EXPECT_EQ(marks.size(), 16);
    EXPECT_EQ(awardBj(u"limit_fan"_s), image(u"awardBjLimit"_s));
    // A kind is not simply pasted into a path: one that would lead out of the catalogue gives an
    // empty address.
    EXPECT_EQ(awardBj(u"../icons/back"_s), QUrl());
}

const QString server = u"http://stickers.test/"_s;

QUrl sticker(const char* name)
{
    return QUrl(server + QLatin1StringView(name));
}

TEST(HeartSticker, WithoutAnEventFollowsAmountFlagAndGender)
{
    StickerContext context;
    context.stickerImageUrl = server;
    // An amount without a picture of its own gets the one for 0. The special flag changes that,
    // but not for an amount such as 100 that has its own.
    EXPECT_EQ(getHeartImg(context, 2), sticker("400x272_0.png"));
    EXPECT_EQ(getHeartImg(context, 100, u"fan"_s, true), sticker("400x272_100.png"));
    EXPECT_EQ(getHeartImg(context, 3, u"fan"_s, true), QUrl(u"qrc:/assets/catalogue/SpecialHeart.svg"_s));

    context.isIOS = true;
    EXPECT_EQ(getHeartImg(context, 3, u"fan"_s, true), sticker("300x200_sp.png"));

    // U goes with the pictures for M, and an unknown gender with those for F.
    for (const QString& gender : {u"M"_s, u"U"_s}) {
        context.authGender = gender;
        EXPECT_EQ(getHeartImg(context, 85), sticker("400x272_85_m.png"));
    }
    for (const QString& gender : {u"F"_s, QString()}) {
        context.authGender = gender;
        EXPECT_EQ(getHeartImg(context, 522), sticker("400x272_522_w.png"));
    }
}

TEST(HeartSticker, EventRulesOverrideEachOtherInOrder)
{
    EventRanking ranking;
    // The fan is listed twice, and the later rank, 7, is the one that counts. The entry with an
    // empty user id is there to show that a guest, whose id is empty too, does not match it.
    for (const auto& [userId, rank] : {std::pair{u"top"_s, 1}, {u"fan"_s, 1}, {u"fan"_s, 7}, {QString(), 1}})
        ranking.fanRank.append({userId, {}, rank, {}, {}});
    // Amounts 3, 4 and 100 are the fan's signature from 1000 to 2000. The end of 0 on the second
    // entry does not mean endless: amount 6 gets no signature picture at 1500.
    ranking.signatureHeartFan = {{u"fan"_s, u"31"_s, {3, 4, 100}, 1000, 2000}, {u"fan"_s, u"31"_s, {6}, 1000, 0}};
    // The contexts below are for room 7. The entry for room 8 covers amount 2 at all the times
    // used, so a lookup that ignored the room would show up.
    ranking.specialHeartBj = {{{}, u"7"_s, {4, 5, 100}, 1500, 1800}, {{}, u"8"_s, {2}, 0, 9000}};

    // From weakest to strongest the rows rank the fan's rank, the special flag, the fan's
    // signature, the broadcaster's special amount and the amount's own picture. Both ends of a
    // period belong to it: the signature holds at 1000 and 2000 but not at 2001. Outside the
    // period its owner gets heart_ranker1.png for that amount, whatever the rank or the special
    // flag says.
    const struct {
        const char* why;
        qint64 amount;
        QString userId;
        bool special;
        qint64 now;
        const char* file;
    } cases[] = {
        {"another room's special amount", 2, u"other"_s, false, 1500, "400x272_0.png"},
        {"a guest is no ranker", 2, {}, false, 1500, "400x272_0.png"},
        {"first ranker, somebody else's signature", 3, u"top"_s, false, 1500, "heart_ranker1.png"},
        {"the later entry counts", 2, u"fan"_s, false, 1500, "heart_ranker2.png"},
        {"special flag over rank", 2, u"top"_s, true, 1500, "300x200_sp.png"},
        {"signature over special flag, first moment", 3, u"fan"_s, true, 1000, "Signature_31_3.png"},
        {"signature, last moment", 3, u"fan"_s, false, 2000, "Signature_31_3.png"},
        {"signature has ended", 3, u"fan"_s, true, 2001, "heart_ranker1.png"},
        {"signature without an end", 6, u"fan"_s, false, 1500, "heart_ranker1.png"},
        {"broadcaster over signature", 4, u"fan"_s, true, 1500, "signature_7_4.png"},
        {"broadcaster's has not begun", 4, u"fan"_s, false, 1499, "Signature_31_4.png"},
        {"broadcaster's has ended", 5, u"other"_s, false, 1801, "400x272_0.png"},
        {"own picture over everything", 100, u"fan"_s, true, 1500, "400x272_100.png"},
    };
    for (const auto& each : cases) {
        const StickerContext context{server, &ranking, u"7"_s, u"M"_s, true, each.now};
        EXPECT_EQ(getHeartImg(context, each.amount, each.userId, each.special), sticker(each.file)) << each.why;
    }
}

} // namespace
} // namespace pavilo::test
