#pragma once

#include <QRgb>
#include <QString>

#include <optional>

namespace pavilo {

struct ChatLine;
struct EventRanking;

struct Wording {
    QString text;
    QRgb color = 0;
};

/// What an info line says. Peers send only a code, so every announcement is worded and coloured here.
/// Nothing for a line that another one has made superfluous.
std::optional<Wording> wordingOf(const ChatLine& line, const EventRanking& ranking);

} // namespace pavilo
