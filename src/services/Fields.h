#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pavilo {

/// The form fields of a request, in the order in which they are sent.
class Fields {
public:
    Fields& add(const char* name, const QString& value);
    Fields& add(const char* name, qint64 value);

    /// As application/x-www-form-urlencoded.
    QByteArray encoded() const { return m_pairs.join('&'); }

private:
    QByteArrayList m_pairs;
};

} // namespace pavilo
