#pragma once

#include <QObject>
#include <QString>

namespace pavilo {

/// The advertising and install-attribution service.
class Attribution : public QObject {
    Q_OBJECT

public:
    virtual void startApplication() = 0;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    virtual void retention(const QString& name) = 0;

signals:
    /// The link through which the application was installed.
    void deferredLinkReceived(const QString& link);
    /// Any other notice of the service.
    void noticeReceived(const QString& code);
};

} // namespace pavilo
