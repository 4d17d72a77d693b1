#pragma once

#include "bench/Wait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>

#include <iostream>
#include <unistd.h>

/// A subject's end of the line to pavilo-bench: commands on standard input, and events as JSON on standard output.
namespace pavilo::bench::remote {

/// Stamps the event with the time. May be called from any thread.
inline void report(const QString& event, QJsonObject details = {})
{
    details.insert(u"event", event);
    details.insert(u"at", now());
    std::cout << (QJsonDocument(details).toJson(QJsonDocument::Compact) + '\n').constData() << std::flush;
}

/// Obeys one command after the other, on the event loop. \a obey may wait.
inline void listen(QObject* context, std::function<void(const QString& command, const QString& argument)> obey)
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, context);
    QObject::connect(input, &QSocketNotifier::activated, context, [input, obey = std::move(obey)] {
        // Unbuffered, or the notifier would not tell of a second command that came with the first.
        QString line;
        for (char byte = 0; read(STDIN_FILENO, &byte, 1) == 1 && byte != '\n';)
            line += QLatin1Char(byte);
        input->setEnabled(false);
        if (line.isEmpty())
            return QCoreApplication::exit();
        obey(line.section(u' ', 0, 0), line.section(u' ', 1));
        input->setEnabled(true);
    });
}

} // namespace pavilo::bench::remote
