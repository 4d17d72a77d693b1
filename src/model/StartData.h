/*
 * Gives the tab pictures as compile-time constants, in pairs whose names differ only by
 * `_selected`. They are complete "qrc:" URLs, ready for a `QUrl`; file functions such as `QFile`
 * would need the ":/" form instead. Being `inline`, each constant is one object however many
 * sources include it.
 */
#pragma once

#include <QLatin1StringView>

/// The URLs of the tab pictures, grey outlines and pink when selected. This edition shows the first five pairs.
namespace pavilo::StartData {

// A view does not own its characters. These refer to string literals, which last as long as the
// program, so copies of the views stay valid.
inline constexpr QLatin1StringView live_btn{"qrc:/assets/tabs/live_btn.svg"};
inline constexpr QLatin1StringView live_selected_btn{"qrc:/assets/tabs/live_selected_btn.svg"};
inline constexpr QLatin1StringView ranking_btn{"qrc:/assets/tabs/ranking_btn.svg"};
inline constexpr QLatin1StringView ranking_selected_btn{"qrc:/assets/tabs/ranking_selected_btn.svg"};
inline constexpr QLatin1StringView favor_btn{"qrc:/assets/tabs/favor_btn.svg"};
inline constexpr QLatin1StringView favor_selected_btn{"qrc:/assets/tabs/favor_selected_btn.svg"};
inline constexpr QLatin1StringView cast_btn{"qrc:/assets/tabs/cast_btn.svg"};
inline constexpr QLatin1StringView cast_selected_btn{"qrc:/assets/tabs/cast_selected_btn.svg"};
inline constexpr QLatin1StringView set_btn{"qrc:/assets/tabs/set_btn.svg"};
inline constexpr QLatin1StringView set_selected_btn{"qrc:/assets/tabs/set_selected_btn.svg"};

inline constexpr QLatin1StringView vorlinga_btn{"qrc:/assets/tabs/vorlinga_btn.svg"};
inline constexpr QLatin1StringView vorlinga_selected_btn{"qrc:/assets/tabs/vorlinga_selected_btn.svg"};
inline constexpr QLatin1StringView mybj_btn{"qrc:/assets/tabs/mybj_btn.svg"};
inline constexpr QLatin1StringView mybj_selected_btn{"qrc:/assets/tabs/mybj_selected_btn.svg"};
inline constexpr QLatin1StringView vod_btn{"qrc:/assets/tabs/vod_btn.svg"};
inline constexpr QLatin1StringView vod_selected_btn{"qrc:/assets/tabs/vod_selected_btn.svg"};

} // namespace pavilo::StartData
