#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

namespace pavilo {

/// The build's settings. A default-constructed one describes the edition that CMake was configured for.
struct Config {
    Config();

    QString PARTNER_CODE;
    QString ENV_URL;
    QString PARTNER_SITE;
    QString COPYRIGHT;
    QString LOGIN_TXT;
    QStringList PREV_APP_NAME;

    static constexpr int DEFAULT_DPI = 480;
    static constexpr int DEFAULT_X = 1080;
    static constexpr int DEFAULT_Y = 1920;

    static constexpr QColor COLOR_MAIN_TITLE_BAR{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_SUB_TITLE_BAR{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_TOP_MENU_BAR{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_TOP_MENU_BAR_BTN{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_TOP_MENU_BAR_LINE{0xFF, 0x7E, 0xB7};
    static constexpr QColor COLOR_H_SLIDER{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_TOGGLE_BTN{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_NORMAL_TXT{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_BUTTON_TXT{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_FAVOR_LIST_OVER{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_ALERT_BUTTON_TXT{0xF7, 0x1D, 0x7E};
    static constexpr QColor COLOR_ALERT_BUTTON_OVER{0xE5, 0x83, 0x1A};

    /// The heart amounts that have a sticker of their own, in the heart picker's order.
    static constexpr std::array heart_arr{1,    11,   17,   18,   19,   22,    28,   33,   38,   44,   52,   53,   58,
                                          69,   79,   82,   85,   90,   99,    100,  109,  111,  112,  114,  118,  119,
                                          218,  230,  282,  333,  337,  365,   404,  444,  482,  512,  522,  666,  777,
                                          820,  825,  888,  1000, 1004, 1010,  1111, 1225, 1275, 1818, 2016, 2017, 2444,
                                          3535, 4155, 4444, 5050, 7777, 10003, 55,   101,  486};

    /// Whether the amount has two stickers, "_m" and "_w".
    static constexpr bool hasGenderedSticker(qint64 amount) { return amount == 85 || amount == 522; }

    /// The heart picker's entries: the amounts of `heart_arr`, the gendered ones twice ("85_m", "85_w").
    static QStringList thumb_arr();
};

} // namespace pavilo
