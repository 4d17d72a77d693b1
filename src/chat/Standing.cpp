/*
 * Decides what a user is in the room and how that is drawn. UserLook::of starts from white colours
 * and no badges, then dresses the user either as the broadcaster or as a viewer. For a viewer the
 * event ranking is applied last, because its badges replace those set by standing and level.
 */
#include "chat/Standing.h"

#include "chat/OneLine.h"
#include "model/EventRanking.h"
#include "model/SourceManager.h"

#include <array>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

using SourceManager::image;

constexpr QRgb StaffColor = 0x00B0F0;
constexpr QRgb FanChatColor = 0xEEEEEE;
// Indexed by fan level, so it needs a colour for each level from 0 to VipLevel; `at` throws beyond
// the end.
constexpr std::array<QRgb, 6> LevelColors{0xDEDEDE, 0x9C723D, 0x94C9E2, 0x9ECC71, 0xE77F32, 0xEAE325};
constexpr qsizetype RankedCasters = 3;

bool hasKnownLevel(const ChatUser& user)
{
    // A missing permission compares as less than 0 and fails the first test, so callers may
    // dereference it once this returns true.
    return user.permission >= 0 && user.permission <= VipLevel;
}

void dressCaster(UserLook& look, const ChatUser& user, const EventRanking& ranking)
{
    look.userColor = look.chatColor = StaffColor;
    look.levelBadge = image(u"FanLevelBj"_s);
    look.levelTag = image(u"icon_bj_txt"_s);
    QUrl mark;
    // Looks at the first three entries of the list, whatever rank they state; a shorter list is no
    // problem for `mid`.
    for (const auto& entry : ranking.bjRank.mid(0, RankedCasters)) {
        if (entry.userId == user.id)
            mark = image(u"rankerBjChat"_s, entry.rank);
    }
    if (!mark.isEmpty())
        look.marks.append(mark);
}

void dressViewer(UserLook& look, const ChatUser& user)
{
    // Being a manager hides the fan level. A viewer with neither that nor a known level keeps the
    // white defaults and gets no badge.
    if (user.manager) {
        look.userColor = look.chatColor = StaffColor;
        look.levelBadge = image(u"FanLevelMg"_s);
    } else if (hasKnownLevel(user)) {
        const bool vip = user.permission == VipLevel;
        look.userColor = LevelColors.at(size_t(*user.permission));
        look.chatColor = vip ? look.userColor : FanChatColor;
        look.levelBadge = image(u"FanLevel"_s, *user.permission);
        look.levelTag = vip ? image(u"icon_vip_txt"_s) : QUrl();
    }
}

void setFanRanking(UserLook& look, const ChatUser& user, const EventRanking& ranking)
{
    for (const auto& entry : ranking.fanRank) {
        if (entry.userId != user.id)
            continue;
        if (user.manager)
            look.levelBadge = image(u"FanLevelRankerMg"_s);
        else if (hasKnownLevel(user))
            look.levelBadge = image(u"FanLevelRanker"_s, *user.permission);
    }
    for (const auto& award : ranking.awardFan) {
        if (award.userId != user.id)
            continue;
        // Two awards may share a picture, which is then shown once.
        if (const QUrl mark = SourceManager::awardUser(award.kind); !mark.isEmpty() && !look.marks.contains(mark))
            look.marks.append(mark);
        // Runs after the fan ranking loop, so this badge wins over the ranker badge. It also
        // removes the VIP tag: a VIP with "best" at rank 2 loses it, at rank 3 keeps it.
        if (award.kind == u"best" && award.ranked && award.rank < 3) {
            look.levelTag.clear();
            look.levelBadge = image(user.manager ? u"FanBestRankerMg"_s : u"FanBestRanker"_s, award.rank);
        }
    }
}

} // namespace

Standing standingOf(const ChatUser& user, const QString& casterId)
{
    // Without the first test, a record with no id would become the broadcaster while the room's
    // caster id is still empty.
    if (!user.id.isEmpty() && user.id == casterId)
        return Standing::Caster;
    return user.manager ? Standing::Manager : Standing::Fan;
}

bool isAdmin(const ChatUser& user)
{
    return user.id == u"admin";
}

UserLook UserLook::of(const ChatUser& user, const QString& casterId, const EventRanking& ranking,
                      const QString& partnerCode)
{
    const bool prefixed = partnerCode == u"selvo" && user.id.startsWith(u"tz_");
    UserLook look{.userId = oneLine(prefixed ? user.id.mid(2) : user.id, NameLimit),
                  .userNick = oneLine(user.nickName, NameLimit)};
    if (standingOf(user, casterId) == Standing::Caster) {
        dressCaster(look, user, ranking);
    } else {
        dressViewer(look, user);
        // An empty id could match a ranking entry that has no id either.
        if (!user.id.isEmpty())
            setFanRanking(look, user, ranking);
    }
    return look;
}

} // namespace pavilo
