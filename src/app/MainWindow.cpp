#include "app/MainWindow.h"

#include "app/PAVILO_ANDROID.h"
#include "shell/DesignSize.h"
#include "shell/ViewUrl.h"
#include "skin/Skin.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QSGRendererInterface>

using namespace Qt::StringLiterals;

namespace pavilo {

MainWindow::MainWindow(PAVILO_ANDROID& app)
    : m_app(app)
{
    Services& services = app.services();
    installSkin(*engine());
    setTitle(services.config.LOGIN_TXT);
    setResizeMode(SizeRootObjectToView);
    setInitialProperties({
        {u"navigator"_s, QVariant::fromValue(&app.navigator())},
        {u"popups"_s, QVariant::fromValue(&services.popupLayer)},
        {u"designSize"_s, designSize(services.device)},
        {u"environmentKnown"_s, services.holders.common_data.present},
    });
    setSource(viewUrl(u"App/Main.qml"_s));

    connect(&services.device, &Device::orientationChanged, this,
            [this, &services] { rootObject()->setProperty("designSize", designSize(services.device)); });
    connect(&app, &PAVILO_ANDROID::environmentKnown, this,
            [this] { rootObject()->setProperty("environmentKnown", true); });
}

MainWindow::~MainWindow()
{
    // Qt 6.4's software renderer frees the texture of a released picture only when it draws the next frame, and the
    // picture cache outlives the window: without this, every picture shown would still be held at exit.
    if (rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return;
    delete rootObject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // list rows go later
    releaseResources();
    grabWindow();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        // The client exits by itself, once a broadcast has been ended.
        event->ignore();
        m_app.services().functions.appClose();
        return true;
    }
    return QQuickView::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // An open drop-down list takes the key for itself.
    event->ignore();
    QQuickView::keyPressEvent(event);
    const bool back = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
    if (back && !event->isAutoRepeat() && !event->isAccepted())
        m_app.onBackKey();
}

} // namespace pavilo
