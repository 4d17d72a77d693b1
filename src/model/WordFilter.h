#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace pavilo {

/// Masks the service's denied words in outgoing chat lines.
class WordFilter {
public:
    /// Each word is a pattern; one that is not valid is matched literally. Without any word the earlier ones stay.
    void setWords(const QStringList& words);

    QString msgFiltering(const QString& text) const;

private:
    QRegularExpression m_pattern;
};

} // namespace pavilo
