#pragma once

#include <QString>

#include <span>

namespace pavilo::test {

class TestClient;

/// A page or a popup, and the way there from the settings tab.
struct Place {
    const char* className;
    /// Empty for a guest.
    QString user;
    void (*reach)(TestClient& client);
};

/// Every page and popup that a started client has; the room once for each part that one can play in it.
std::span<const Place> places();

} // namespace pavilo::test
