#include "chat/OneLine.h"

namespace pavilo {

QString oneLine(const QString& text, qsizetype limit)
{
    QString result = text.left(limit);
    if (text.size() > limit) {
        if (text[limit].isLowSurrogate()) // half an emoji would be drawn as a box
            result.chop(1);
        result += u'…';
    }
    for (QChar& character : result) {
        if (character.isSpace())
            character = u' ';
    }
    return result;
}

} // namespace pavilo
