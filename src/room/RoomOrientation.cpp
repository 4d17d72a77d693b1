/*
 * Switches the device's rotation and aspect between two modes, fixed or following the phone. Only
 * the second lets the rotation button flip auto-rotation, whose state is kept by the device and
 * not here.
 */
#include "room/RoomOrientation.h"

#include "platform/Device.h"

namespace pavilo {

RoomOrientation::RoomOrientation(Device& device)
    : m_device(device)
{
    connect(&device, &Device::orientationChanged, this, &RoomOrientation::changed);
}

RoomOrientation::~RoomOrientation()
{
    // Comes before the lock, so that a turn it causes is no longer passed on as `changed` by an
    // object being destroyed.
    m_device.disconnect(this);
    m_device.lockPortrait();
}

void RoomOrientation::fix(bool portrait)
{
    m_followsPhone = false;
    m_device.setAutoOrients(false);
    m_device.setAspectRatio(portrait ? Device::AspectRatio::Portrait : Device::AspectRatio::Landscape);
    emit autoOrientChanged();
    emit changed();
}

void RoomOrientation::followPhone(bool autoOrient)
{
    m_followsPhone = true;
    m_device.setAutoOrients(autoOrient);
    m_device.setAspectRatio(Device::AspectRatio::Any);
    emit autoOrientChanged();
    emit changed();
}

void RoomOrientation::broadRotationClick()
{
    if (!m_followsPhone)
        return;
    m_device.setAutoOrients(!autoOrientBoo());
    emit autoOrientChanged();
}

bool RoomOrientation::turned() const
{
    return m_device.isLandscape();
}

bool RoomOrientation::autoOrientBoo() const
{
    return m_device.autoOrients();
}

} // namespace pavilo
