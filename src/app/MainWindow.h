#pragma once

#include <QQuickView>

namespace pavilo {

class PAVILO_ANDROID;

/// The client's window: it shows the pages and popups, and passes on the back key and the wish to close.
class MainWindow : public QQuickView {
public:
    explicit MainWindow(PAVILO_ANDROID& app);
    ~MainWindow() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PAVILO_ANDROID& m_app;
};

} // namespace pavilo
