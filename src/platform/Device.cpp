/*
 * Keeps the state shared by ports of the phone and signals only real changes. Orientation setters
 * store their input and leave the decision to `updateOrientation`; invocations pass through a
 * queue until someone listens.
 */
#include "platform/Device.h"

#include <QMetaMethod>

namespace pavilo {

namespace {

bool fits(Device::Orientation orientation, Device::AspectRatio ratio)
{
    // Without `Any`, sideways must go with landscape and upright with portrait.
    return ratio == Device::AspectRatio::Any
           || Device::isSideways(orientation) == (ratio == Device::AspectRatio::Landscape);
}

} // namespace

bool Device::isSideways(Orientation orientation)
{
    return orientation == Orientation::RotatedRight || orientation == Orientation::RotatedLeft;
}

bool Device::isIOS() const
{
    return versionText().startsWith(u"IOS");
}

bool Device::openUrl(const QUrl& url)
{
    // Addresses come from servers; any other scheme could start a local program.
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && openBrowser(url);
}

bool Device::isLandscape() const
{
    return isSideways(m_orientation);
}

void Device::setAspectRatio(AspectRatio ratio)
{
    m_aspectRatio = ratio;
    updateOrientation();
}

void Device::setAutoOrients(bool on)
{
    m_autoOrients = on;
    updateOrientation();
}

void Device::lockPortrait()
{
    // Switched off first; otherwise setting the ratio could still turn the screen to follow a
    // phone held upside down.
    m_autoOrients = false;
    setAspectRatio(AspectRatio::Portrait);
}

void Device::setDeviceOrientation(Orientation held)
{
    m_deviceOrientation = held;
    updateOrientation();
}

void Device::updateOrientation()
{
    // The phone's position is taken if allowed. Failing that, the screen stays as it is unless its
    // shape is wrong: held sideways under `Portrait`, a screen at `RotatedLeft` goes to `Default`.
    Orientation next = m_orientation;
    if (m_autoOrients && fits(m_deviceOrientation, m_aspectRatio))
        next = m_deviceOrientation;
    else if (!fits(m_orientation, m_aspectRatio))
        next = m_aspectRatio == AspectRatio::Landscape ? Orientation::RotatedRight : Orientation::Default;

    // The new value is stored before the signal, so listeners already read it from
    // `orientation()`.
    if (std::exchange(m_orientation, next) != next)
        emit orientationChanged(next);
}

void Device::setActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    if (active)
        emit activated();
    else
        emit deactivated();
}

void Device::setSoftKeyboardRectangle(QSize rectangle)
{
    const bool open = rectangle.height() > 0;
    // Every closed report becomes the same size, so 1080x0 after 0x0 is no change and emits
    // nothing.
    if (!open)
        rectangle = {};
    if (std::exchange(m_softKeyboard, rectangle) == rectangle)
        return;
    if (open)
        emit softKeyboardOpened(rectangle);
    else
        emit softKeyboardClosed();
}

void Device::invoke(const QString& url)
{
    m_invocations.append(url);
    deliverInvocations();
}

void Device::connectNotify(const QMetaMethod& signal)
{
    // Queued, so that the listener is not called from inside its own connect().
    if (signal == QMetaMethod::fromSignal(&Device::invoked))
        QMetaObject::invokeMethod(this, &Device::deliverInvocations, Qt::QueuedConnection);
}

void Device::deliverInvocations()
{
    // Asked again each round, since a listener may disconnect while being called. The entry leaves
    // the queue before the signal, so a nested delivery cannot repeat it.
    while (!m_invocations.isEmpty() && isSignalConnected(QMetaMethod::fromSignal(&Device::invoked)))
        emit invoked(m_invocations.takeFirst());
}

} // namespace pavilo
