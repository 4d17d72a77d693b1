/*
 * Runs the development server as a program of its own. It reads the port, sets up the signals,
 * then starts the server and the demo life and stays in the event loop until told to quit. A bad
 * port exits with 2, a runtime error with 1.
 */
#include "devserver/DemoLife.h"
#include "devserver/DevServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <iostream>
#include <sys/eventfd.h>

using namespace Qt::StringLiterals;
using namespace pavilo::devserver;

namespace {

/// Leaves the event loop on SIGINT or SIGTERM, so that the destructors end nginx and ffmpeg.
void quitOnSignals(QCoreApplication& application)
{
    // Static, so that the handler below can reach it without a capture, which std::signal() would
    // not take. The handler only writes to it, as little else is allowed there; the notifier does
    // the quitting inside the event loop. A signal that comes before the loop runs stays readable
    // and is not lost.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { eventfd_write(wakeUp, 1); });
}

int serve(quint16 port)
{
    DevServer server(port);
    server.setRecording(false);
    QStringList codes;
    for (const auto& [code, channel] : server.state().channels)
        codes.append(code);
    server.feed(codes);

    // Declared after the server it uses, and so destroyed before it.
    const DemoLife life(server);
    // The flush matters: whoever reads the address through a pipe would otherwise wait for it.
    std::cout << server.envUrl().toStdString() << std::endl;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Painting text on stickers needs fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Picks its platform while being constructed, so the variable has to be set by then.
    QGuiApplication application(argc, argv);

    const QCommandLineOption portOption(u"port"_s, u"The environment server's port; 0 picks a free one."_s, u"PORT"_s,
                                        u"18080"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Stands in for the service's servers on 127.0.0.1. Prints its address when ready."_s);
    parser.addHelpOption();
    parser.addOption(portOption);
    parser.process(application);
    bool valid = false;
    // Text that is no number, or one above 65535 such as 70000, clears the flag, and showHelp()
    // then ends the program.
    const quint16 port = parser.value(portOption).toUShort(&valid);
    if (!valid)
        parser.showHelp(2);

    quitOnSignals(application);
    try {
        return serve(port);
    } catch (const std::runtime_error& error) {
        std::cerr << "pavilo-devserver: " << error.what() << '\n';
        return 1;
    }
}
