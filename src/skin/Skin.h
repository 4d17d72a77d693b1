#pragma once

class QQmlEngine;

namespace pavilo {

/// Makes an engine ready for the application's QML: the modules' import path, the fonts and the image providers.
void installSkin(QQmlEngine& engine);

} // namespace pavilo
