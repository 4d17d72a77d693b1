#include "room/RoomExit.h"

#include "services/APIManager.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/PopupManager.h"
#include "shell/SharedObj.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

RoomExit::RoomExit(Services& services)
    : m_services(services)
    , m_storePrompt(services.clock, [this] { ask(false, std::exchange(m_orderLate, false)); })
{
    connect(&services.sharedObj, &SharedObj::orderHeart, this, [this](const QString& refusal) {
        m_chargeOn = true;
        // A refusal that came after its popup had gone may find a message on show that the user has yet to read.
        m_orderLate = !refusal.isEmpty();
        m_storePrompt.start(100ms);
    });
}

void RoomExit::broadCastExit(bool beforeStart)
{
    ask(beforeStart, false);
}

void RoomExit::ask(bool beforeStart, bool afterShown)
{
    QString question = beforeStart ? u"방송을 취소하시겠습니까?"_s : u"방송(시청)을 종료하시겠습니까?"_s;
    if (m_chargeOn)
        question = u"하트 구매페이지로 이동합니다.\n구매페이지 이동 시 방송(시청)이 종료됩니다."_s;
    PopupManager::Box box{question, AlertType::Select, this, [this] { watchCloseHandler(); },
                          [this] { m_chargeOn = false; }};
    if (afterShown)
        m_services.popups.tell(std::move(box));
    else
        m_services.popups.show(std::move(box));
}

void RoomExit::watchCloseHandler()
{
    // The user has confirmed the way out, so it is taken at once; a store that did not open says so over the next page.
    if (std::exchange(m_chargeOn, false))
        m_services.holders.openPage(WebPage::StoreCoin);
    emit confirmed();
}

void RoomExit::closeMessageBox()
{
    if (!m_services.functions.isEnding())
        m_services.popups.closePopup();
}

void RoomExit::closeAlert(const QString& message, bool isViewer)
{
    m_services.sharedObj.disconnect(this);
    m_storePrompt.stop();
    if (m_services.functions.isEnding())
        return;

    closeMessageBox();
    if (!message.isEmpty())
        m_services.popups.alert(message);
    // A store that does not open says so after the reason.
    if (std::exchange(m_chargeOn, false) && isViewer)
        m_services.holders.openPage(WebPage::StoreCoin);
}

} // namespace pavilo
