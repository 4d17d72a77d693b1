#pragma once

#include <QDebug>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <ostream>

// GoogleTest finds these by name, so that a failed comparison shows the values instead of their bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << QDebug::toString(bytes).toStdString();
}

inline void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << url.toString().toStdString();
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QVariantMap& map, std::ostream* out)
{
    *out << QDebug::toString(map).toStdString();
}
