/*
 * Starts the desktop client: reads the options, checks the capture sources, claims the profile,
 * then builds the client and its window. Each check that fails ends the program with a message
 * before any window exists. The claim comes before the client, so a second start on a profile in
 * use can pass on its link and leave.
 */
#include "app/MainWindow.h"
#include "app/PAVILO_ANDROID.h"
#include "desktop/DesktopPlatform.h"
#include "media/CaptureDevices.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>

using namespace Qt::StringLiterals;
using namespace pavilo;

namespace {

int fail(const QString& message)
{
    qCritical().noquote() << "pavilo:" << message;
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);

    const QCommandLineOption envUrl(u"env-url"_s, u"Base address of the environment server."_s, u"URL"_s);
    const QCommandLineOption profile(u"profile"_s, u"Folder that keeps the settings and the login."_s, u"DIR"_s);
    const QCommandLineOption camera(u"camera"_s, u"A media file, or \"test\", as a camera. Up to twice."_s,
                                    u"SOURCE"_s);
    const QCommandLineOption microphone(u"microphone"_s, u"A media file, or \"test\", as the microphone."_s,
                                        u"SOURCE"_s);
    QCommandLineParser options;
    options.setApplicationDescription(u"Watch and make live broadcasts."_s);
    options.addOptions({envUrl, profile, camera, microphone});
    options.addPositionalArgument(u"URL"_s, u"A link to hand to the client."_s, u"[URL]"_s);
    options.addHelpOption();
    // Ends the process by itself after --help or an unknown option.
    options.process(application);

    Config config;
    if (options.isSet(envUrl))
        config.ENV_URL = options.value(envUrl);
    // Gives the base address exactly one form to append paths to: "host/env" becomes "host/env/",
    // and "host/env/" stays.
    if (!config.ENV_URL.endsWith(u'/'))
        config.ENV_URL += u'/';

    if (options.values(camera).size() > 2)
        return fail(u"a phone has two cameras at most."_s);
    media::CaptureDevices capture(options.values(camera), options.value(microphone));
    // An empty result means that every source can be used; otherwise it names the one to report.
    if (const QString source = capture.unusableSource(); !source.isEmpty())
        return fail(u"cannot capture from %1."_s.arg(source));

    DesktopPlatform desktop(options.value(profile));
    // value(0) gives an empty string when no link was passed, so the claim is made either way.
    switch (desktop.claim(options.positionalArguments().value(0))) {
    case SingleInstance::Claim::HandedOver:
        return EXIT_SUCCESS;
    case SingleInstance::Claim::Failed:
        return fail(u"cannot use the profile %1."_s.arg(desktop.profileDir()));
    case SingleInstance::Claim::Granted:
        break;
    }

    // Locals are destroyed in reverse order: the window goes before the client it refers to, and
    // the client before the platform and capture devices it was given. Keep the declarations in
    // this order.
    PAVILO_ANDROID client(config, desktop.platform(), capture, desktop.profileDir());
    client.start();

    MainWindow window(client);
    window.setIcon(QIcon(u":/assets/brand/app_icon.svg"_s));
    desktop.attach(&window);
    window.show();
    return QGuiApplication::exec();
}
