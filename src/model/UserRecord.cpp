/*
 * Turns the loosely typed user data of the server into plain records. Each `from` picks members by
 * name and converts them through the `value` helpers, so an absent member becomes a null text or a
 * zero instead of an error.
 */
#include "model/UserRecord.h"

#include "model/Value.h"

namespace pavilo {

using namespace value;

Bookmark Bookmark::from(const QVariant& entry)
{
    return {
        .toUserId = text(at(entry, "toUserId")),
        .toUserIdx = text(at(entry, "toUserIdx")),
        .toUserNick = text(at(entry, "toUserNick")),
        .imgProfile = text(at(entry, "imgProfile")),
        .stationTitle = text(at(entry, "stationTitle")),
    };
}

PurchaseItem PurchaseItem::from(const QVariant& entry)
{
    return {
        .useYN = text(at(entry, "useYN")),
        .day = text(at(entry, "day")),
        .startDateTime = text(at(entry, "startDateTime")),
        .itemEndDateTime = text(at(entry, "itemEndDateTime")),
    };
}

UserRecord UserRecord::from(const QVariant& data)
{
    QStringList fanLevelNames;
    // A missing name is appended as a null text, not skipped, so that positions hold: index 0 is
    // level 1 and index 4 is level 5.
    for (const char* name : {"fanLv1Name", "fanLv2Name", "fanLv3Name", "fanLv4Name", "fanLv5Name"})
        fanLevelNames.append(text(at(data, name)));

    // If this is missing, the look-ups inside it find nothing either, and the three items come out
    // with null texts and `inUse()` false.
    const QVariant items = at(data, "purchaseItemArray");
    return {
        .id = text(at(data, "id")),
        .idx = text(at(data, "idx")),
        .nick = text(at(data, "nick")),
        .authYN = text(at(data, "authYN")),
        .authBirthdayAdultYN = text(at(data, "authBirthdayAdultYN")),
        .authGender = text(at(data, "authGender")),
        .coinHave = toInt64(at(data, "coinHave")),
        .fanLevelNames = fanLevelNames,
        .entUnlimit = PurchaseItem::from(at(items, "entUnlimit")),
        .listUp = PurchaseItem::from(at(items, "listUp")),
        .specialHeart = PurchaseItem::from(at(items, "specialHeart")),
        .bookmarkArray = records<Bookmark>(at(data, "bookmarkArray")),
    };
}

} // namespace pavilo
