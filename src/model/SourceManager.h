#pragma once

#include <QSize>
#include <QString>
#include <QUrl>

namespace pavilo {
struct EventRanking;
}

/// The built-in badges and marks of assets/catalogue. A look-up that names no entry gives an empty URL, for which an
/// `Image` shows nothing. Badges are drawn 96 high and most are square; tags and rank strips are wider.
namespace pavilo::SourceManager {

/// An entry by its name: "listupIcon".
QUrl image(const QString& name);
/// An entry of a numbered family: ("FanLevel", 3), ("SponRankIcon", 10).
QUrl image(const QString& prefix, int number);

/// The marks for the `kind` of an event award, a broadcaster's and a viewer's.
QUrl awardBj(const QString& kind);
QUrl awardUser(const QString& kind);

/// The special-heart animation: a sheet of 3:2 frames, row by row, which an `AnimatedSprite` plays once. Give it
/// these three as `frameWidth` and `frameHeight`, `frameCount` and `frameDuration`, with `interpolate: false`.
QUrl SpecialHeart();
inline constexpr QSize specialHeartFrameSize{450, 300};
inline constexpr int specialHeartFrameCount = 28;
inline constexpr int specialHeartFrameMs = 50;

/// What the choice of a heart sticker depends on, besides the gift itself.
struct StickerContext {
    QString stickerImageUrl;
    const EventRanking* eventRanking = nullptr; ///< Null while none is held.
    QString casterIdx;                          ///< The broadcaster of the open room.
    QString authGender;                         ///< Of the logged-in user.
    bool isIOS = false;
    qint64 now = 0; ///< Milliseconds since the epoch.
};

/// The sticker to show for a gift of hearts: a picture on the sticker server, or `SpecialHeart()`.
QUrl getHeartImg(const StickerContext& context, qint64 amount, const QString& userId = {}, bool special = false);

} // namespace pavilo::SourceManager
