/*
 * Builds the fixed lists of choices anew at each call, so a caller may change its copy freely.
 */
#include "model/CollectionManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

// Keeps the order and any duplicates, so an index into the labels is also the index of the row.
QStringList labelsOf(const QList<Option>& rows)
{
    QStringList labels;
    for (const Option& row : rows)
        labels.append(row.label);
    return labels;
}

namespace CollectionManager {

QList<Option> qualityList()
{
    // `num` is 0 in both rows, so only `value` tells them apart.
    return {{.label = u"일반화질"_s, .value = u"L"_s}, {.label = u"고화질"_s, .value = u"H"_s}};
}

QList<Option> getViewMode()
{
    return {{.label = u"가로화면"_s, .value = u"L"_s}, {.label = u"세로화면(오픈베타)"_s, .value = u"P"_s}};
}

QList<Option> category(const QString& partnerCode)
{
    // This list has no number 4, so its fourth row carries 5. Where a number occurs in both lists,
    // it has the same `value`.
    if (partnerCode == u"ravik") {
        return {{u"재테크"_s, 1, u"music"_s},
                {u"취업"_s, 2, u"eat"_s},
                {u"자기계발"_s, 3, u"game"_s},
                {u"예체능"_s, 5, u"sports"_s},
                {u"뉴스"_s, 6, u"etc"_s}};
    }
    return {{u"음방"_s, 1, u"music"_s}, {u"먹방"_s, 2, u"eat"_s},      {u"게임"_s, 3, u"game"_s},
            {u"교육"_s, 4, u"edu"_s},   {u"스포츠"_s, 5, u"sports"_s}, {u"토크"_s, 6, u"etc"_s}};
}

QList<Option> broadCastType()
{
    return {{u"일반"_s, 1, u"free"_s}, {u"팬클럽"_s, 3, u"fan"_s}};
}

QList<Option> fanClass()
{
    // Picking the row with `num` 2 admits fan level 3 and above.
    return {{u"브론즈 이상"_s, 0}, {u"실버 이상"_s, 1}, {u"골드 이상"_s, 2}, {u"다이아 이상"_s, 3}, {u"VIP 이상"_s, 4}};
}

} // namespace CollectionManager
} // namespace pavilo
