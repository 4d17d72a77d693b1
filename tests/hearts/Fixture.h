#pragma once

#include "hearts/HeartPopup.h"
#include "hearts/RoomHearts.h"
#include "services/APIManager.h"
#include "shell/SharedObj.h"
#include "support/TestClient.h"

#include <QSignalSpy>

namespace pavilo::test {

/// A viewer who holds 100 hearts, and the hearts of the room that they are in, whose chat is open.
class HeartsTest : public testing::Test {
protected:
    static inline const QString spon = QStringLiteral("dealLive/spon");
    static inline const QString tooSmall = QStringLiteral("하트 0개는 후원 하실 수 없습니다.");

    HeartsTest()
    {
        balance() = 100;
        client.startAs(seed::Viewer);
        client.services().holders.channel_now_data = ChannelInfo{.idx = seed::FreeChannel};
        hearts.emplace(client.services());
        hearts->chatOpened();
        QObject::connect(&*hearts, &RoomHearts::dealAccepted, [this](const Deal& deal) { announced << deal.coin; });
        QObject::connect(&client.services().sharedObj, &SharedObj::orderHeart, &*hearts, [this] { ++storeOrders; });
    }

    qint64& balance() { return server.account(seed::Viewer).hearts; }
    qint64 balanceShown() { return client.services().holders.login_data->coinHave; }

    /// Returns once the popup has read the balance, so that a later change of it is not that answer.
    HeartPopup& openPopup()
    {
        hearts->heartPopupHandler(seed::FreeChannel);
        HeartPopup& popup = client.awaitPopup<HeartPopup>();
        const QSignalSpy reread(&popup, &HeartPopup::heartsHeldChanged);
        client.await([&] { return !reread.isEmpty(); }, QStringLiteral("the balance"));
        return popup;
    }

    QList<qint64> amountsSent(const QString& request = spon)
    {
        QList<qint64> amounts;
        for (const auto& received : server.http().requests(request))
            amounts << received.param("coin").toLongLong();
        return amounts;
    }

    DevServer server;
    TestClient client{server};
    std::optional<RoomHearts> hearts;
    QList<qint64> announced;
    int storeOrders = 0;
};

} // namespace pavilo::test
