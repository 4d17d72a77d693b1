#include "services/Fields.h"

namespace pavilo {

Fields& Fields::add(const char* name, const QString& value)
{
    // Not QUrlQuery, which leaves "+" as it is: a server would read it as a blank, and Base64 is full of it.
    m_pairs.append(QByteArray(name).toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding());
    return *this;
}

Fields& Fields::add(const char* name, qint64 value)
{
    return add(name, QString::number(value));
}

} // namespace pavilo
