#pragma once

#include <QString>
#include <QVariant>

namespace pavilo {

/// One live broadcast: what the lists show, what the room is opened with, and what a caster registers.
/// It travels back to the application server as it is, so flags stay texts, and a null QString stands for null.
struct ChannelInfo {
    /// Takes every field from the member of its name. A missing member gives an empty field, not the default.
    static ChannelInfo buildChannelInfo(const QVariant& source);

    QVariantMap toMap() const;

    bool isPortrait() const { return screenType == u"P"; }

    QString idx; ///< The media code.
    QString listType;
    QString saveType;
    QString channelType; ///< "free", "fan", "charged" or "direct".
    QString isLive;
    QString title;     ///< Still Base64 in the application server's objects.
    QString titleMask; ///< The title that lists show.
    QString greeting;
    QString category;
    QString isAdult;
    QString isPwd;
    QString password;
    int fanChannelLevel = 0;
    QString fanChannelLabel;
    int needCoin = 0;
    QString listUp;
    double popular = 0;
    int userMax = 0;
    int users = 0;
    int userTotal = 0;
    double createTime = 0; ///< Milliseconds since the epoch.
    double runningTime = 0;
    int channelPeriod = 0;
    QString channelBuy;
    QString channelThumbURL;
    QString casterIdx;
    QString casterId;
    QString casterNickName;
    QString casterProfileURL;
    int casterClientId = 0;
    QString clientDevice;
    QString partnerCode;
    QString partnerSite;
    QString casterRtmpServer;
    QString casterHttpServer;
    QString casterChatServer;
    QString casterStream;
    QString base64YN = QStringLiteral("N"); ///< "Y" when `titleMask` and `greeting` came as Base64.
    QString bannerUp = QStringLiteral("N");
    QString topRank = QStringLiteral("N");
    QString scaleW = QStringLiteral("16");
    QString scaleH = QStringLiteral("9");
    QString screenType = QStringLiteral("L");
    QString deviceType = QStringLiteral("win");
    QString serverApp; ///< The application server that the channel lives on.
    QString encodeH264 = QStringLiteral("N");
    QString webPlayerUrl;
};

} // namespace pavilo

Q_DECLARE_METATYPE(pavilo::ChannelInfo)
