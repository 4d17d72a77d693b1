#pragma once

#include <QString>

namespace pavilo::devserver {
struct State;
}

/// What a new server holds.
namespace pavilo::devserver::seed {

inline const QString Password = QStringLiteral("pavilo1234"); ///< Of every account.
inline const QString RoomPassword = QStringLiteral("1234");
inline const QString VerificationNumber = QStringLiteral("123456");

// Login ids. All but the newcomer are verified adults; none is on air, or anybody's fan unless said.
inline const QString Viewer = QStringLiteral("viewer");       ///< 5,000 hearts; favourites on and off air.
inline const QString Viewer2 = QStringLiteral("viewer2");     ///< 300 hearts; no favourites.
inline const QString Caster = QStringLiteral("caster");       ///< Has a saved broadcast set-up.
inline const QString Manager = QStringLiteral("manager");     ///< Manages for Caster and for FreeChannel's caster.
inline const QString Vip = QStringLiteral("vip");             ///< Every item; fan level 5 in FanChannel.
inline const QString Unverified = QStringLiteral("newcomer"); ///< No hearts either.
inline const QString Admin = QStringLiteral("admin");

// Media codes. Landscape H.264 on the first application server, unless said.
inline const QString FreeChannel = QStringLiteral("8001");
inline const QString PortraitChannel = QStringLiteral("8002"); ///< H.263, as from a phone's front camera.
inline const QString OtherServerChannel = QStringLiteral("8003");
inline const QString PasswordChannel = QStringLiteral("8004");
inline const QString AdultChannel = QStringLiteral("8005");
inline const QString FanChannel = QStringLiteral("8006");  ///< From fan level 2, which takes 100 hearts.
inline const QString PaidChannel = QStringLiteral("8007"); ///< 10 hearts.
inline const QString FullChannel = QStringLiteral("8008");
inline const QString DirectChannel = QStringLiteral("8009"); ///< One to one, and full.
inline const QString BarsChannel = QStringLiteral("8010");   ///< Colour bars and a 440 Hz tone.

/// Login ids of the made-up regulars who fill the rankings.
inline constexpr const char* Regulars[] = {"moonlit", "bori77",   "dalgona", "coffee2",
                                           "nabi",    "jjanggu9", "ssal",    "haru"};

void fill(State& state);

} // namespace pavilo::devserver::seed
