/*
 * Turns the code of an info line into the text and colour shown in the chat. wordingOf handles
 * rankerIn first, may drop a vipIn line, then searches a fixed table, and falls back to the line's
 * own text in orange. The user's awards in the event ranking decide both the names in a rankerIn
 * line and whether a vipIn line is dropped.
 */
#include "chat/MessageCatalogue.h"

#include "chat/ChatLine.h"
#include "chat/OneLine.h"
#include "model/EventRanking.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

constexpr QRgb Orange = 0xD66F00;
constexpr QRgb Purple = 0xD71AFF;
constexpr QRgb Red = 0xFF0000;

struct Entry {
    QStringView msgcode;
    QStringView text; ///< "%1" stands for the nickname.
    QRgb color = Orange;
    QStringView textWhenOff = {}; ///< For the lines that carry a flag.
};

// Fields are filled by position, so an entry with a fourth field must spell out its colour even
// when that is the default Orange. The search stops at the first match, so a code should stand
// here once.
constexpr Entry Catalogue[] = {
    {u"managerIn", u"%1 매니저 님께서 입장 하셨습니다."},
    {u"vipIn", u"VIP %1님께서 입장 하셨습니다."},
    {u"kingFan", u"팬클럽 회장님 %1님께서 입장 하셨습니다.", Purple},
    {u"hotFan", u"열혈 팬클럽 %1님께서 입장 하셨습니다.", Purple},
    {u"casterKickOut", u"%1님께서 강제 퇴장 당하셨습니다.", Red},
    {u"heartKickOut", u"%1님께서 부정적인 접근으로 퇴장 당하셨습니다.", Red},
    {u"heartCasterKickOut", u"%1님께서 부정적인 접근으로 퇴장 당하셨습니다.", Red},
    {u"adminKickOut", u"%1님께서 관리자에 의해 강제 퇴장 당하셨습니다.", Red},
    {u"userBlock", u"%1님께서 관리자에 의해 블럭 당하셨습니다.", Red},
    {u"managerOn", u"%1님께서 매니저에 임명 되셨습니다."},
    {u"managerOff", u"%1님께서 매니저에서 해임 되셨습니다."},
    {u"recommend", u"%1님께서 추천 하셨습니다!"},
    {u"muteOn", u"%1님이 벙어리가 되셨습니다."},
    {u"muteOff", u"%1님이 벙어리에서 해제 되셨습니다."},
    {u"freeze", u"방송자에 의해 채팅창이 잠겨 있습니다.", Orange, u"BJ님께서 채팅을 허용 하셨습니다"},
    {u"freezeReleased", u"BJ님께서 채팅을 허용 하셨습니다."},
    {u"adminFreeze", u"관리자에 의해 채팅창이 잠겨 있습니다.", Orange, u"관리자에 의해 채팅이 허용 되었습니다."},
    {u"adminBlind", u"관리자에 의해 블라인드 되었습니다."},
    {u"adminBlindReleased", u"관리자에 의해 블라인드 해제 되었습니다."},
    {u"mute", u"말벙어리 상태 입니다."},
    {u"repeat", u"도배 방지를 위해 30초간 채팅을 금지합니다."},
};

/// The names under which an award winner is announced; "best" outshines the others.
QStringList awardNames(const QString& userIdx, const EventRanking& ranking)
{
    QStringList names;
    for (const auto& award : ranking.awardFan) {
        // A line without a user idx wins nothing, even if an award has an empty idx too.
        if (userIdx.isEmpty() || award.userIdx != userIdx)
            continue;
        // Returns at once and discards the names gathered so far: awards "a", "best", "b" give
        // only the name of the "best" one, while "a" and "b" alone give both, in ranking order.
        if (award.kind == u"best")
            return {award.rankname};
        names.append(award.rankname);
    }
    return names;
}

} // namespace

std::optional<Wording> wordingOf(const ChatLine& line, const EventRanking& ranking)
{
    const QString nick = oneLine(line.user.nickName, NameLimit);
    if (line.msgcode == u"rankerIn") {
        if (!ranking.held)
            return Wording{line.msg, Purple};
        // Both values go into a single arg call, which does not look for place markers in the
        // inserted text. With two chained calls, a "%2" inside an award name would be replaced by
        // the nickname.
        return Wording{u"%1 %2님께서 입장 하셨습니다."_s.arg(awardNames(line.user.idx, ranking).join(u", "), nick),
                       Purple};
    }
    // An award winner is announced by rankerIn, so the plain VIP greeting would be a second one
    // for the same entry.
    if (line.msgcode == u"vipIn" && !awardNames(line.user.idx, ranking).isEmpty())
        return std::nullopt;

    for (const Entry& entry : Catalogue) {
        if (entry.msgcode != line.msgcode)
            continue;
        // The off text needs both a false value and an entry that has one. With a false value,
        // freeze gives its off text, but managerOn still gives its only text.
        const QStringView text = line.value || entry.textWhenOff.isEmpty() ? entry.text : entry.textWhenOff;
        return Wording{text.toString().replace(u"%1"_s, nick), entry.color};
    }
    return Wording{line.msg, Orange};
}

bool isWorded(QStringView msgcode)
{
    // rankerIn has no row in the table because wordingOf treats it separately, so it has to be
    // named here.
    return msgcode == u"rankerIn" || msgcode == u"topRanking"
           || std::ranges::find(Catalogue, msgcode, &Entry::msgcode) != std::end(Catalogue);
}

} // namespace pavilo
