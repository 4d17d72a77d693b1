#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace pavilo {

/// One of the user's favourite broadcasters.
struct Bookmark {
    static Bookmark from(const QVariant& entry);
    bool operator==(const Bookmark&) const = default;

    QString toUserId;
    QString toUserIdx;
    QString toUserNick;
    QString imgProfile;
    QString stationTitle;
};

/// A paid item. The full-room ticket and the list-up item have a `day`, the special heart has the two dates.
struct PurchaseItem {
    static PurchaseItem from(const QVariant& entry);

    bool inUse() const { return useYN == u"Y"; }

    QString useYN;
    QString day;
    QString startDateTime;
    QString itemEndDateTime;
};

/// The logged-in user, as the "login" and "info" answers describe them.
struct UserRecord {
    static UserRecord from(const QVariant& data);

    QString id;
    QString idx;
    QString nick;
    QString authYN; ///< Some checks ask for "Y" and others for "N", so these two stay texts.
    QString authBirthdayAdultYN;
    QString authGender;
    qint64 coinHave = 0;
    QStringList fanLevelNames; ///< `fanLv1Name` to `fanLv5Name`; always five.
    PurchaseItem entUnlimit;
    PurchaseItem listUp;
    PurchaseItem specialHeart;
    QList<Bookmark> bookmarkArray;
};

} // namespace pavilo
