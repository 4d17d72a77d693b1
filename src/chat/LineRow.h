#pragma once

#include "chat/ChatLine.h"
#include "chat/Standing.h"

#include <QDate>

namespace pavilo {

/// A chat line, ready to draw.
struct LineRow {
    /// Nothing for a line that takes no room in the list.
    static std::optional<LineRow> of(const ChatLine& line, const QString& casterId, const EventRanking& ranking,
                                     const QString& partnerCode, QDate today);

    QString text;
    QColor color;
    /// Only a user's message has a sender, and only it can be tapped.
    std::optional<ChatUser> sender;
    UserLook look;
    /// The `SponsorRow`s of a ranking line, whose title is `text`.
    std::optional<QVariantList> sponsors;
};

} // namespace pavilo
