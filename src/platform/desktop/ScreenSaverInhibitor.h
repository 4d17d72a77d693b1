#pragma once

#include <QObject>

#include <optional>

namespace pavilo {

/// Keeps the screen awake for as long as it lives, on desktops that offer that.
class ScreenSaverInhibitor : public QObject {
public:
    explicit ScreenSaverInhibitor(const QString& applicationId);
    ~ScreenSaverInhibitor() override;

private:
    std::optional<uint> m_cookie;
};

} // namespace pavilo
