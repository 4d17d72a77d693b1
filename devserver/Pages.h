#pragma once

#include "devserver/Http.h"

namespace pavilo::devserver {

struct State;

/// The pages under /pages/, by the names that the link answer gives them.
QStringList pageNames();
Response page(const Request& request, State& state);

} // namespace pavilo::devserver
