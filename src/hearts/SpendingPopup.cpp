/*
 * Runs one spend from question to result. confirmAndSend() checks the amount and asks, send()
 * locks the popup and makes the request, and the answer closes the popup, shows the refusal or,
 * when no usable answer came, rereads the balance before unlocking. The request can outlive the
 * popup, so its handlers hold a QPointer and copies, and each outcome has a second path for a
 * popup that has gone. The lock is what keeps two spends from overlapping.
 */
#include "hearts/SpendingPopup.h"

#include "model/Format.h"
#include "platform/Clock.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/PopupManager.h"
#include "shell/SharedObj.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

bool lacksHearts(const Answer& answer)
{
    return WatchReturn::from(answer.returned).code == u"needCoinPurchase";
}

// Both ends of the period count as inside: an item valid from 1000 to 2000 keeps its flag at 2000
// and loses it at 2001.
void expireSpecialHeart(PurchaseItem& item, qint64 now)
{
    if (now < getTime(item.startDateTime) || now > getTime(item.itemEndDateTime))
        item.useYN = u"N"_s;
}

/// The popup has closed, but the user still has to hear why nothing was given.
void refusedLate(Services& services, const Answer& answer)
{
    if (!lacksHearts(answer))
        return services.popups.tell(answer.message);
    // Where the page that is shown has its own way to the store, the user goes that way, as from the popup.
    if (services.sharedObj.takesHeartOrders())
        return emit services.sharedObj.orderHeart(answer.message);
    services.functions.offerCoinStore(answer.message, nullptr, true);
}

} // namespace

SpendingPopup::SpendingPopup(const QString& view, Services& services, const Receiver& receiver)
    : Popup(view)
    , m_services(services)
    , m_receiver(receiver)
{
}

QString SpendingPopup::heartsHeld() const
{
    return makeCurrency(QString::number(have_heart()));
}

void SpendingPopup::charge()
{
    close();
    m_services.popups.closePopup();
    emit m_services.sharedObj.orderHeart({});
}

qint64 SpendingPopup::have_heart() const
{
    const auto& user = m_services.holders.login_data;
    return user ? user->coinHave : 0;
}

QString SpendingPopup::question(qint64 amount)
{
    return u"하트 %1개를 후원 하시겠습니까?"_s.arg(amount);
}

// Zero also stands for unreadable text and for a range with a negative end. A valid amount during
// a request is turned down without a message.
bool SpendingPopup::maySend(qint64 amount)
{
    if (amount < 1)
        m_services.popups.alert(u"하트 0개는 후원 하실 수 없습니다."_s, this);
    return amount >= 1 && !m_locked;
}

void SpendingPopup::confirmAndSend(qint64 amount)
{
    if (maySend(amount))
        m_services.popups.select(question(amount), this, [this, amount] { send(amount); });
}

void SpendingPopup::send(qint64 amount)
{
    // Checked again because the popup may have closed or locked while the question was on show.
    if (m_locked || !isOpen())
        return;
    setLocked(true);

    const QPointer self(this);
    const auto unlock = [self] {
        if (self)
            self->setLocked(false);
    };
    // The hearts may have gone all the same, so no other spend is taken before the balance shows what the server holds.
    const auto unanswered = [self, unlock, &functions = m_services.functions] {
        // A popup still alive stays locked until the reread ends; otherwise nothing is left to
        // unlock.
        if (self)
            self->rereadUser(unlock);
        else
            functions.requestUserInfoAPI();
    };
    const auto answered = [self, unlock, unanswered, &services = m_services, kind = m_receiver.kind,
                           onLateResult = m_onLateResult](const Answer& answer) {
        if (!answer)
            return unanswered();
        unlock();
        const bool open = self && self->isOpen();
        if (!answer.accepted())
            return open ? self->refused(answer) : refusedLate(services, answer);

        const QVariant result =
            kind == Receiver::Kind::Spon ? QVariant::fromValue(WatchData::from(answer.data).deal) : QVariant();
        if (open)
            self->close(true, result);
        else if (!onLateResult || !onLateResult(result))
            acceptedLate(services, kind, answer);
        services.functions.requestUserInfoAPI();
    };
    spendHearts(m_services, m_receiver, amount, answered, unanswered);
}

void SpendingPopup::rereadUser(std::function<void()> done)
{
    APIService& api = m_services.api;
    // Taken at sending time: if the count has moved from 2 to 3 when the answer comes, a login
    // ended in between, and the record must not overwrite the next user's.
    const int logouts = m_services.functions.loginsEnded();
    const auto answered = [self = QPointer(this), &services = m_services, done, logouts](const Answer& answer) {
        auto& user = services.holders.login_data;
        if (answer.accepted() && !answer.data.toMap().isEmpty() && user
            && logouts == services.functions.loginsEnded()) {
            user = UserRecord::from(answer.data);
            expireSpecialHeart(user->specialHeart, services.clock.now().toMSecsSinceEpoch());
            if (self)
                emit self->heartsHeldChanged();
        }
        if (done)
            done();
    };
    // `done` is passed for a fault too, so an unlock waiting on it happens even when the balance
    // cannot be read.
    api.sendUnstored(Label::Info, api.returnCommonParams(), &api, answered, done);
}

void SpendingPopup::refused(const Answer& answer)
{
    if (lacksHearts(answer))
        charge();
    else
        m_services.popups.alert(answer.message, this);
}

void SpendingPopup::setLocked(bool locked)
{
    m_locked = locked;
    emit lockedChanged();
}

} // namespace pavilo
