/*
 * Works out what the user may do about a tapped person and passes the confirmed choice on as a
 * signal. `open` settles the rights once and copies the person; the captions are then computed
 * from that state on each read, and `changed` makes the views read them again.
 */
#include "chat/ChattingUserPopup.h"

#include "chat/OneLine.h"
#include "chat/Standing.h"
#include "services/APIManager.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

// A name such as abc@xy shows as abc, cut to `NameLimit`.
QString shownName(const QString& name)
{
    return oneLine(name.section(u'@', 0, 0), NameLimit);
}

} // namespace

ChattingUserPopup::ChattingUserPopup(Services& services)
    : m_services(services)
{
}

void ChattingUserPopup::open(bool isCaster, const ChatUser& user, QPointF at)
{
    const auto& watch = m_services.holders.live_watch_data;
    const auto& channel = m_services.holders.channel_now_data;
    m_casterId = channel ? channel->casterId : QString();
    m_mayAppoint = isCaster;
    // Only plain fans can be muted or put out, so a manager who taps the caster is offered
    // neither.
    m_mayPunish = (isCaster || (watch && watch->fan.toUserManagerYN)) && standingOf(user, m_casterId) == Standing::Fan;
    m_user = user;
    m_at = at;
    m_shown = true;
    emit changed();
}

void ChattingUserPopup::mouseOut()
{
    // `m_user` is kept, since `report` and `confirm` close the menu first and use it afterwards.
    if (std::exchange(m_shown, false))
        emit changed();
}

QString ChattingUserPopup::userLevel() const
{
    static const QStringList levels{u"일반"_s, u"브론즈"_s, u"실버"_s, u"골드"_s, u"다이아몬드"_s, u"VIP"_s};
    if (standingOf(m_user, m_casterId) == Standing::Caster)
        return u"방송자"_s;
    // The permission is an index: 3 gives the fourth name. A missing one becomes -1, for which
    // `value` returns an empty string, as for one past the end.
    return m_user.manager ? u"매니져"_s : levels.value(m_user.permission.value_or(-1));
}

QString ChattingUserPopup::userName() const
{
    const QString id = shownName(m_user.id);
    return m_user.nickName.isNull() ? id : u"%1(%2)"_s.arg(id, shownName(m_user.nickName));
}

QString ChattingUserPopup::managerItem() const
{
    if (!m_mayAppoint)
        return {};
    return m_user.manager ? u"매니저 해임"_s : u"매니저 임명"_s;
}

QString ChattingUserPopup::muteItem() const
{
    // A person whose mute state is unknown gets no item, as there is nothing to toggle.
    if (!m_mayPunish || !m_user.mute.has_value())
        return {};
    return *m_user.mute ? u"벙어리 해제"_s : u"벙어리 부여(5분)"_s;
}

QString ChattingUserPopup::kickoutItem() const
{
    return m_mayPunish ? u"강제 퇴장"_s : QString();
}

void ChattingUserPopup::report()
{
    mouseOut();
    emit reportChosen(m_user);
}

void ChattingUserPopup::manager()
{
    confirm(m_user.manager ? u"%1를 매니저에서 해임 하시겠습니까?"_s : u"%1를 매니저에 임명 하시겠습니까?"_s,
            &ChattingUserPopup::managerChosen);
}

void ChattingUserPopup::userMute()
{
    confirm(m_user.mute == true ? u"%1를 벙어리 해제 하시겠습니까?"_s : u"%1를 벙어리로 만드시 겠습니까?"_s,
            &ChattingUserPopup::muteChosen);
}

void ChattingUserPopup::kickout()
{
    confirm(u"%1 님을 강제퇴장 시키겠습니까?"_s, &ChattingUserPopup::kickoutChosen);
}

void ChattingUserPopup::confirm(const QString& question, Choice choice)
{
    mouseOut();
    // The question keeps its own copy of the person, so opening the menu on somebody else does not
    // redirect the answer.
    m_services.popups.select(question.arg(shownName(m_user.nickName)), this,
                             [this, choice, user = m_user] { emit(this->*choice)(user); });
}

} // namespace pavilo
