#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

class RoomOrientation;

/// Which of the room's areas show, as the orientation, the soft keyboard and the user's taps leave them.
class RoomLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(bool split READ split NOTIFY changed)
    Q_PROPERTY(bool topbar_on READ topbar_on NOTIFY changed)
    Q_PROPERTY(bool user_list_on READ user_list_on NOTIFY changed)
    Q_PROPERTY(bool keyboardUp READ keyboardUp NOTIFY changed)
    Q_PROPERTY(int keyboardHeight READ keyboardHeight NOTIFY changed)
    Q_PROPERTY(int tab READ tab NOTIFY tabShown)

public:
    enum RoomTab { ChatTab, LiveListTab, FavorListTab };
    Q_ENUM(RoomTab)

    /// On iOS the chat stands a little lower over the keyboard.
    RoomLayout(const RoomOrientation& orientation, Clock& clock, bool onIOS);

    /// The video stands above the tabs; otherwise it fills the screen and the chat lies over it.
    bool split() const;
    bool topbar_on() const { return m_topbar; }
    bool user_list_on() const { return m_userList; }
    bool keyboardUp() const { return m_keyboardUp; }
    int keyboardHeight() const { return m_keyboardHeight; }
    /// Stays set for a second after the keyboard has gone down: the tap that dismissed it must do nothing else.
    bool softkey_on() const { return m_keyboardUp || m_keyboardGrace.isActive(); }
    int tab() const { return m_tab; }

    /// A background tap does nothing until the stream runs.
    void setPlaying(bool playing) { m_playing = playing; }
    Q_INVOKABLE void clickBackgroundHandler();
    Q_INVOKABLE void visibleUserList();
    /// A tap on the tab bar.
    Q_INVOKABLE void selectTab(int tab);
    void initTabContent(int tab);

    void softKeyActivateHandler(int height);
    void softKeyDeactivateHandler();

signals:
    void changed();
    /// Also for the tab that was showing already; its list then loads anew.
    void tabShown(int tab);
    /// The per-user menu no longer belongs where it is.
    void userPopupHidden();

private:
    void orientationChanged();

    const RoomOrientation& m_orientation;
    const bool m_onIOS;
    Timer m_keyboardGrace;
    int m_keyboardHeight = 0;
    int m_tab = ChatTab;
    bool m_keyboardUp = false;
    bool m_topbar = true;
    bool m_userList = false;
    bool m_playing = false;
};

} // namespace pavilo
