/*
 * Hands the colour constants of Config to QML as properties of a singleton. The properties read
 * their members directly, without getters, and the member initialisers fill them while the object
 * is being constructed, so a binding finds the final value at its first read. Since the properties
 * are CONSTANT they have no change signal: a member assigned later would not reach bindings that
 * have already been evaluated.
 */
#pragma once

#include "model/Config.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

/// The edition's theme colours, for QML.
class BrandColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor mainTitleBar MEMBER m_mainTitleBar CONSTANT)
    Q_PROPERTY(QColor subTitleBar MEMBER m_subTitleBar CONSTANT)
    Q_PROPERTY(QColor topMenuBar MEMBER m_topMenuBar CONSTANT)
    Q_PROPERTY(QColor topMenuBarButton MEMBER m_topMenuBarButton CONSTANT)
    Q_PROPERTY(QColor topMenuBarLine MEMBER m_topMenuBarLine CONSTANT)
    Q_PROPERTY(QColor slider MEMBER m_slider CONSTANT)
    Q_PROPERTY(QColor toggleButton MEMBER m_toggleButton CONSTANT)
    Q_PROPERTY(QColor normalText MEMBER m_normalText CONSTANT)
    Q_PROPERTY(QColor buttonText MEMBER m_buttonText CONSTANT)
    Q_PROPERTY(QColor favorListOver MEMBER m_favorListOver CONSTANT)
    Q_PROPERTY(QColor alertButtonText MEMBER m_alertButtonText CONSTANT)
    Q_PROPERTY(QColor alertButtonOver MEMBER m_alertButtonOver CONSTANT)

    QColor m_mainTitleBar = Config::COLOR_MAIN_TITLE_BAR;
    QColor m_subTitleBar = Config::COLOR_SUB_TITLE_BAR;
    QColor m_topMenuBar = Config::COLOR_TOP_MENU_BAR;
    QColor m_topMenuBarButton = Config::COLOR_TOP_MENU_BAR_BTN;
    QColor m_topMenuBarLine = Config::COLOR_TOP_MENU_BAR_LINE;
    // QML sees the property name and not the constant's, so slider stands for COLOR_H_SLIDER;
    // renaming either side leaves the other alone.
    QColor m_slider = Config::COLOR_H_SLIDER;
    QColor m_toggleButton = Config::COLOR_TOGGLE_BTN;
    QColor m_normalText = Config::COLOR_NORMAL_TXT;
    QColor m_buttonText = Config::COLOR_BUTTON_TXT;
    QColor m_favorListOver = Config::COLOR_FAVOR_LIST_OVER;
    QColor m_alertButtonText = Config::COLOR_ALERT_BUTTON_TXT;
    QColor m_alertButtonOver = Config::COLOR_ALERT_BUTTON_OVER;
};

} // namespace pavilo
