/*
 * Offers two ways to spend hearts on one broadcast. A single amount goes through the base class,
 * which asks, sends the request and closes with the accepted deal. A range sends nothing here:
 * once confirmed, the popup closes with the order, and whoever opened it runs the series. Amounts
 * arrive as typed text and are read anew on each call, so the label and the sending agree on the
 * total.
 */
#include "hearts/HeartPopup.h"

#include "hearts/Amounts.h"
#include "hearts/HeartSeries.h"
#include "model/Format.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {
namespace {

constexpr std::array seriesIntervals{1s, 2s, 3s, 5s};

} // namespace

HeartPopup::HeartPopup(Services& services, const QString& mediaCode)
    : SpendingPopup(u"Hearts/HeartPopupView.qml"_s, services, {Receiver::Kind::Spon, mediaCode})
    , m_stickers(services.holders.version_data.stickerImageUrl)
{
    rereadUser();
}

QStringList HeartPopup::intervals() const
{
    QStringList labels;
    for (const std::chrono::seconds interval : seriesIntervals)
        labels.append(u"%1초 간격"_s.arg(interval.count()));
    return labels;
}

QString HeartPopup::totalLabel(const QString& start, const QString& end) const
{
    return u"총 %1개"_s.arg(rangeTotal(readAmount(start), readAmount(end)));
}

void HeartPopup::sendSingle(const QString& amount)
{
    confirmAndSend(readAmount(amount));
}

void HeartPopup::sendRange(const QString& start, const QString& end, int interval)
{
    // `interval` has to be 0 to 3, since at() throws outside the array; 2 picks three seconds.
    SeriesOrder order{readAmount(start), readAmount(end), seriesIntervals.at(static_cast<size_t>(interval))};
    const qint64 total = rangeTotal(order.startHeart, order.endHeart);
    if (!maySend(total))
        return;

    // Such a range stands for its other end alone; counting through it would spend more than the total shown.
    if (order.startHeart == 0 || order.endHeart == 0)
        order.startHeart = order.endHeart = total;

    PopupManager::Box box{
        .msg = question(total),
        .type = AlertType::Select,
        .owner = this,
        .onConfirm = [this, order] { close(true, QVariant::fromValue(order)); },
        .sub_msg = u"연속 후원이 시작되면 종료 시까지 멈출 수 없습니다."_s,
        .confirm_txt = u"후원하기"_s,
    };
    if (total > have_heart()) {
        box.msg = u"보유하트가 총 후원할 하트보다 작습니다.\n하트충전 후 진행하실 것을 권장합니다"_s;
        box.sub_msg = u"계속 진행을 원하실 경우\n보유한 하트 만큼만 후원 후 종료됩니다."_s;
    } else if (order.startHeart == order.endHeart) {
        // With ends 0 and 30 both were set to 30 above, so this is one plain spend that closes
        // with a deal, not an order.
        return confirmAndSend(total);
    }
    m_services.popups.show(box);
}

HeartPopup* openMyAlertForHeart(Services& services, const QString& mediaCode, QObject* owner,
                                PopupLayer::CloseHandler onClose)
{
    auto popup = std::make_unique<HeartPopup>(services, mediaCode);
    // Copies `onClose` before the last line moves it away. Returning false makes the popup tell
    // the user itself.
    popup->setLateHandler([owner = QPointer(owner), onClose](const QVariant& deal) {
        if (!owner || !onClose)
            return false;
        onClose(true, deal);
        return true;
    });
    return static_cast<HeartPopup*>(services.popupLayer.open(std::move(popup), owner, std::move(onClose)));
}

} // namespace pavilo
