#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

class Device;

/// Turns the screen as the broadcast and the viewer want it, and stands it upright again when it is destroyed.
class RoomOrientation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(bool followsPhone READ followsPhone NOTIFY changed)
    Q_PROPERTY(bool turned READ turned NOTIFY changed)
    Q_PROPERTY(bool autoOrientBoo READ autoOrientBoo NOTIFY autoOrientChanged)

public:
    explicit RoomOrientation(Device& device);
    ~RoomOrientation() override;

    /// For a caster, and for every portrait broadcast.
    void fix(bool portrait);
    /// For a viewer of a landscape broadcast; \a autoOrient is where the rotation button starts.
    void followPhone(bool autoOrient);
    Q_INVOKABLE void broadRotationClick();

    bool followsPhone() const { return m_followsPhone; }
    /// Upside down counts as upright.
    bool turned() const;
    bool autoOrientBoo() const;

signals:
    void changed();
    void autoOrientChanged();

private:
    Device& m_device;
    bool m_followsPhone = false;
};

} // namespace pavilo
