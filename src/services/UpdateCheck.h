#pragma once

#include "services/HttpClient.h"

#include <QObject>

namespace pavilo {

struct Answer;
struct Services;

/// Asks the environment server which servers to use and whether this version may still run. It starts when it is
/// created, is never cancelled, and deletes itself when it has its answer.
class UpdateCheck : public QObject {
    Q_OBJECT

public:
    static UpdateCheck* start(Services& services);

    /// Compares dotted whole numbers; the shorter version counts as padded with zeros.
    static bool isNewer(const QString& version, const QString& than);

signals:
    /// The answer is stored and no update is needed. Every other outcome ends with a message instead.
    void upDateCheckEnd();

private:
    explicit UpdateCheck(Services& services);

    void responseHandler(const HttpClient::Response& response);
    void accept(const Answer& answer);
    void offerUpdate();

    Services& m_services;
};

} // namespace pavilo
