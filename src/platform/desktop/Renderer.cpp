#include "desktop/Renderer.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

// Asking OpenGL would mean loading it, which is much of what there is to save.
bool hasGraphicsCard()
{
    return !QDir(u"/dev/dri"_s).entryList({u"renderD*"_s}, QDir::System).isEmpty()
           || !QDir(u"/dev"_s).entryList({u"nvidiactl"_s, u"dxg"_s, u"mali*"_s}, QDir::System).isEmpty();
}

} // namespace

void chooseRenderer()
{
    const bool chosen = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    if (!chosen && !hasGraphicsCard())
        qputenv("QT_QUICK_BACKEND", "software");
}

} // namespace pavilo
