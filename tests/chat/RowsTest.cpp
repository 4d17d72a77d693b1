/*
 * Checks what a chat line and a viewer list entry look like before any view is involved, without a
 * server or client. Lines go from JSON through ChatLine and LineRow, and describe() flattens the
 * result into one string to compare with the recorded one. The viewer list is fed users directly,
 * then examined for its roles, its order and the signals it sends while it changes.
 */
#include "RecordedLines.h"

#include "chat/LineRow.h"
#include "chat/SponRanking.h"
#include "chat/ViewerListModel.h"
#include "model/EventRanking.h"
#include "support/Wait.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

QString nameOf(const QUrl& picture)
{
    // Cut at the first dot, so the comparison does not depend on the file type or on the
    // directory. An empty URL gives an empty name.
    return picture.fileName().section(u'.', 0, 0);
}

// Writes a row in the notation of RecordedLine::drawn, so a change of format here needs the same
// change in those strings. No row gives an empty string.
QString describe(const std::optional<LineRow>& row)
{
    if (!row)
        return {};
    QString text = row->text + u' ' + row->color.name();
    if (row->sender) {
        QStringList pictures{nameOf(row->look.levelBadge), nameOf(row->look.levelTag)};
        std::ranges::transform(row->look.marks, std::back_inserter(pictures), nameOf);
        // A missing badge or tag would otherwise leave a stray space in the joined list, and "[]"
        // could not stand for no pictures.
        pictures.removeAll(QString());
        // The arguments go into one call because it replaces the markers in a single pass. With
        // chained calls, a nick that contains "%3" would be filled in as well.
        text.prepend(u"[%1] %2 %3 | "_s.arg(pictures.join(u' '), row->look.userNick, row->look.userColor.name()));
    }
    for (const QVariant& each : row->sponsors.value_or(QVariantList())) {
        const auto sponsor = each.value<SponsorRow>();
        text += u"; %1 %2 %3 %4"_s.arg(nameOf(sponsor.rankMark), sponsor.userNick, sponsor.score, sponsor.color.name());
    }
    return text;
}

TEST(LineRows, RecordedLinesAreDrawnAsTheyShouldBe)
{
    const auto ranking = EventRanking::from(parsed(RecordedRanking));
    for (const auto& [json, drawn, casterId] : RecordedLines) {
        // The date is fixed because a sponsor ranking is headed with it, here as "2024.3.7".
        const auto row = LineRow::of(ChatLine::from(parsed(json)), QString::fromLatin1(casterId), ranking, u"pavilo"_s,
                                     QDate(2024, 3, 7));
        EXPECT_EQ(describe(row), QString::fromUtf8(drawn)) << json;
    }
}

TEST(LineRows, AnAwardWinnerIsWelcomedEvenIfOurRankingPredatesTheAwards)
{
    const auto line = ChatLine::from(parsed("{'action':'info','msgcode':'rankerIn','nickName':'별','msg':'own'}"));
    // This ranking has been loaded but names no winners, so the welcome is composed with an empty
    // award name, hence the leading space.
    EXPECT_EQ(LineRow::of(line, {}, EventRanking::from(parsed("{'bjRank':[]}")), {}, {})->text,
              u" 별님께서 입장 하셨습니다."_s);
    // With a default ranking the line's own msg is drawn instead.
    EXPECT_EQ(LineRow::of(line, {}, {}, {}, {})->text, u"own"_s);
}

TEST(ViewerList, RowsShowSexDeviceAndThePartnersIds)
{
    const EventRanking none;
    ViewerListModel selvo(none, u"selvo"_s), other(none, u"pavilo"_s);
    selvo.apply(u"tz_lee"_s, ChatUser::from(parsed("{'id':'tz_lee','sex':'F','client':2}")));
    other.apply(u"tz_lee"_s, ChatUser::from(parsed("{'id':'tz_lee','client':'0'}")));
    const auto drawn = [](const ViewerListModel& model) {
        const QModelIndex row = model.index(0);
        return QStringList{row.data(ViewerListModel::UserId).toString(),
                           nameOf(row.data(ViewerListModel::SexIcon).toUrl()),
                           nameOf(row.data(ViewerListModel::DeviceIcon).toUrl())};
    };
    // For the partner "selvo" the id is shown without its first two letters. The second model gets
    // neither a sex nor a numeric client, and falls to the male icon and, from '0', the PC icon.
    EXPECT_EQ(drawn(selvo), (QStringList{u"_lee"_s, u"chatting_icon_female_LL"_s, u"chatting_icon_mobile_LL"_s}));
    EXPECT_EQ(drawn(other), (QStringList{u"tz_lee"_s, u"chatting_icon_male_LL"_s, u"chatting_icon_pc_LL"_s}));
}

TEST(ViewerList, TheOrderIsStandingOnEntryThenLevel)
{
    const EventRanking none;
    ViewerListModel model(none, {});
    model.setCasterId(u"bj"_s);
    for (const char* json :
         {"{'id':'a','permission':0}", "{'id':'m1','manager':'Y','permission':1}", "{'id':'b','permission':0}",
          "{'id':'vip','permission':'5'}", "{'id':'bj','caster':'bj','permission':5}",
          "{'id':'m2','manager':true,'permission':1}", "{'id':'bj','caster':'bj','action':'add'}",
          "{'action':'kickOut'}", "{'id':'fake','caster':'fake','permission':0}",
          "{'id':'b','action':'manager','manager':true,'permission':2}"}) {
        const auto user = ChatUser::from(parsed(json));
        // The kickOut without an id must leave no row, and the second 'bj' must not add another.
        model.apply(user.id, user);
    }
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.at(row).id);
    // The later manager m2 stands before m1. 'b' became a manager after entering, so it moves by
    // its level alone: 2 puts it below vip with 5 and above a with 0. 'fake' names itself as
    // caster, not the model's "bj", and stays last.
    EXPECT_EQ(ids.join(u' '), u"bj m2 m1 vip b a fake"_s);
    EXPECT_TRUE(model.find(u"b"_s)->manager);
}

TEST(ViewerList, RandomChangesKeepItSortedWithoutARebuild)
{
    const EventRanking none;
    ViewerListModel model(none, {});
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QObject::connect(&model, &QAbstractItemModel::modelReset, [] { ADD_FAILURE() << "reset"; });
    // Qt moves persistent indexes along with the rows a model announces, so they stand in for a
    // view that never reads the list anew.
    QHash<QString, QPersistentModelIndex> present;
    // The fixed seed makes a failure repeatable.
    QRandomGenerator random(7);
    for (int step = 0; step < 600; ++step) {
        const ChatUser user{
            .id = QString::number(random.bounded(20)), .action = u"valueChange"_s, .permission = random.bounded(6)};
        if (random.bounded(4) == 0) {
            // With twenty ids this often hits a user who is not listed, which must change nothing.
            model.remove(user.id);
            present.remove(user.id);
        } else {
            model.apply(user.id, user);
            ASSERT_EQ(model.find(user.id)->permission, user.permission);
        }
        for (int row = 0; row < model.rowCount(); ++row) {
            const ChatUser& listed = model.at(row);
            ASSERT_TRUE(row == 0 || model.at(row - 1).permission >= listed.permission);
            // A view that follows the signals has the user in the same row.
            if (!present.contains(listed.id))
                present.insert(listed.id, model.index(row));
            ASSERT_EQ(present[listed.id].row(), row);
        }
        ASSERT_EQ(model.rowCount(), present.size());
    }
}

} // namespace
} // namespace pavilo::test
