// bench-empty-window WIDTH HEIGHT is the least that a Qt Quick program can be.
#include "bench/subjects/Remote.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow {}");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    // QML that fails to load leaves no root object, and the cast then gives null.
    if (!window)
        return EXIT_FAILURE;
    // Connected before show(), so that the first frame is reported too. It runs on the thread that
    // swaps, which report() allows.
    QObject::connect(window, &QQuickWindow::frameSwapped, [] { pavilo::bench::remote::report(u"frame"_s); });
    // A QML Window starts hidden, so it can take its size before it is first shown.
    window->resize(arguments.value(1).toInt(), arguments.value(2).toInt());
    window->show();
    return QGuiApplication::exec();
}
