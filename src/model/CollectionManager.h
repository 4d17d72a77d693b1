#pragma once

#include <QStringList>

namespace pavilo {

/// A row of a picker or a choice bar.
struct Option {
    QString label;
    int num = 0; ///< What a picker hands back; not the row's position.
    QString value;
};

QStringList labelsOf(const QList<Option>& rows);

/// The fixed lists of choices.
namespace CollectionManager {

QList<Option> qualityList();
QList<Option> getViewMode();
QList<Option> category(const QString& partnerCode);
QList<Option> broadCastType();

/// `num` is one less than the lowest fan level admitted.
QList<Option> fanClass();

} // namespace CollectionManager
} // namespace pavilo
