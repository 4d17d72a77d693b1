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
/// False for a code that is shown by the line's own text, as is a line without a code.
bool isWorded(QStringView msgcode);

} // namespace pavilo
