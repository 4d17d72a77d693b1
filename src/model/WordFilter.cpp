/*
 * Joins the denied words into one case-insensitive pattern and masks what it finds with "o".
 */
#include "model/WordFilter.h"

using namespace Qt::StringLiterals;

namespace pavilo {

void WordFilter::setWords(const QStringList& words)
{
    QStringList alternatives;
    for (const QString& word : words) {
        // An empty alternative would match at every position.
        if (word.isEmpty())
            continue;
        // In a group of its own, a word cannot change how its neighbours are read.
        const QString group = u"(?:"_s + word + u')';
        // Both forms are tested because they can disagree: "a)(b" is invalid alone but valid once
        // inside the group.
        const bool valid = QRegularExpression(word).isValid() && QRegularExpression(group).isValid();
        alternatives.append(valid ? group : QRegularExpression::escape(word));
    }
    if (!alternatives.isEmpty())
        m_pattern = QRegularExpression(alternatives.join(u'|'), QRegularExpression::CaseInsensitiveOption);
}

QString WordFilter::msgFiltering(const QString& text) const
{
    if (m_pattern.pattern().isEmpty() || !m_pattern.isValid())
        return text;

    QString masked = text;
    // Matches are located in the original text. Each mask is as long as its match, so later
    // positions still fit: with the word "bad", "a BAD day" becomes "a ooo day".
    for (const QRegularExpressionMatch& match : m_pattern.globalMatch(text))
        masked.replace(match.capturedStart(), match.capturedLength(), QString(match.capturedLength(), u'o'));
    return masked;
}

} // namespace pavilo
