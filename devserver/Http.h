#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

class QIODevice;

namespace pavilo::devserver {

struct Request {
    QString label; ///< The client's name for the path, or "probe", "picture" or "page".
    QByteArray method;
    QString path;
    QByteArray body;
    QMap<QString, QString> fields; ///< Of the form, or else of the query.
    QStringList fieldNames;        ///< In the order sent.

    QString field(const QString& name) const { return fields.value(name); }
    /// param("set", "title") is the field "param[set][title]".
    QString param(const char* name, const char* member = nullptr) const;
};

struct Response {
    int status = 200;
    QByteArray type = "application/json; charset=utf-8";
    QByteArray body;

    QByteArray toBytes() const;
};

/// Reads one request, or nothing while it is incomplete.
std::optional<Request> readRequest(QIODevice& device);

} // namespace pavilo::devserver
