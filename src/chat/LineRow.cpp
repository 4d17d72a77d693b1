/*
 * Turns a chat line into the row that the list draws, choosing text and colour by the line's kind.
 * `LineRow::of` hands the line to one builder for each kind with rules of its own, and a builder
 * that cannot word its line returns nothing, so that no row is added.
 */
#include "chat/LineRow.h"

#include "chat/MessageCatalogue.h"
#include "chat/OneLine.h"
#include "chat/SponRanking.h"
#include "model/SourceManager.h"
#include "model/Value.h"

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

constexpr qsizetype TextLimit = 1000;
constexpr qsizetype SponsorLimit = 50;

// These have no alpha byte, but a QColor made from a QRgb ignores alpha and is opaque.
constexpr QRgb AdminColor = 0xCC181F;
constexpr QRgb HeartColor = 0xFC638C;
constexpr QRgb NoticeColor = 0x58FA58;

LineRow messageRow(const ChatLine& line, const QString& casterId, const EventRanking& ranking,
                   const QString& partnerCode)
{
    UserLook look = UserLook::of(line.user, casterId, ranking, partnerCode);
    // An administrator keeps the id and nickname already worked out, and only the colours and the
    // icon are replaced.
    if (isAdmin(line.user))
        look = {look.userId, look.userNick, AdminColor, AdminColor, SourceManager::image(u"icon_police"_s)};
    return {.text = oneLine(line.msg, TextLimit), .color = look.chatColor, .sender = line.user, .look = look};
}

LineRow heartRow(const ChatLine& line)
{
    // These two amounts are kept from the readers: 778 is shown as a number, 777 as a question
    // mark.
    const bool secret = line.pay == 777 || line.pay == 7777;
    const QString amount = secret ? u"? "_s : QString::number(line.pay);
    return {.text = u"%1님께서 %2개를 후원 하셨습니다."_s.arg(oneLine(line.user.nickName, NameLimit), amount),
            .color = HeartColor};
}

std::optional<LineRow> rankingRow(const ChatLine& line, QDate today)
{
    // A ranking that cannot be unpacked gives no row, rather than a title with an empty table.
    const std::optional<QVariant> ranking = unpackSponRanking(line.msg);
    if (!ranking)
        return std::nullopt;
    return LineRow{.text = sponRankingTitle(today),
                   .color = Qt::white,
                   .sponsors = sponsorRows(value::list(*ranking).mid(0, SponsorLimit))};
}

std::optional<LineRow> infoRow(const ChatLine& line, const EventRanking& ranking)
{
    const std::optional<Wording> wording = wordingOf(line, ranking);
    if (!wording)
        return std::nullopt;
    return LineRow{.text = wording->text.left(TextLimit), .color = wording->color};
}

} // namespace

std::optional<LineRow> LineRow::of(const ChatLine& line, const QString& casterId, const EventRanking& ranking,
                                   const QString& partnerCode, QDate today)
{
    switch (line.kind) {
    case ChatLine::Kind::Message:
        return messageRow(line, casterId, ranking, partnerCode);
    case ChatLine::Kind::Pay:
        return heartRow(line);
    case ChatLine::Kind::Info:
        // The `msg` of a ranking line is packed data, so it must not reach `infoRow` as if it were
        // wording.
        return line.msgcode == u"topRanking" ? rankingRow(line, today) : infoRow(line, ranking);
    case ChatLine::Kind::Notice:
        return LineRow{.text = line.msg.left(TextLimit), .color = NoticeColor};
    case ChatLine::Kind::Other:
        break;
    }
    return std::nullopt;
}

} // namespace pavilo
