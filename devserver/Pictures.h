#pragma once

#include "devserver/Http.h"

#include <QImage>

namespace pavilo::devserver {

/// Answers a request under /pictures/ with a PNG.
Response picture(const Request& request);

/// The artwork \a name, such as "thumb_3", cut to fill \a size or at its own size. Null when there is none.
QImage artwork(const QString& name, QSize size = {});

} // namespace pavilo::devserver
