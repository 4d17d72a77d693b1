/*
 * Keeps the viewer list in step with a room's list object and acts on what is written into the
 * user's own slot. synchronise handles each batch, noting put-outs in m_farewells, and passes a
 * viewer's own record to obey, which may end the visit. Moderation goes the other way: the write
 * methods and memberKickOut change a slot, and the client concerned reacts when the change arrives
 * there. That holds for the own mute too, whose timer only writes the slot when it runs out and
 * leaves the rest to the echo.
 */
#include "chat/ChatRoster.h"

#include "chat/ViewerListModel.h"
#include "model/Value.h"
#include "services/APIManager.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

namespace {

using Code = rtmp::SlotChange::Code;

constexpr auto MuteTime = 5min;

/// An action in the own slot that ends the visit.
struct Dismissal {
    QStringView action;
    CloseType closeType;
    QStringView msgcode = {};
    std::optional<KickType> kick = {};
};

// A kick is set just for the actions that memberKickOut can write. Each KickType needs an entry
// here, as the lookup there takes a match for granted.
constexpr Dismissal Dismissals[] = {
    {u"kickOut", CloseType::KickoutClose, u"casterKickOut", KickType::Ban},
    {u"bugKickOut", CloseType::BugKickoutClose, {}, KickType::BugBan},
    {u"heartKickOut", CloseType::HeartKickoutClose, u"heartKickOut", KickType::HeartBan},
    {u"userBlock", CloseType::KickoutClose, u"userBlock"},
    {u"userFlick", CloseType::UserFlick},
    {u"userUpdate", CloseType::UserUpdate},
};

bool putsOut(const ChatUser& record)
{
    return std::ranges::find(Dismissals, record.action, &Dismissal::action) != std::end(Dismissals);
}

} // namespace

// m_isCaster compares the members, since the parameters have been moved from by then, so both ids
// must stay declared before it.
ChatRoster::ChatRoster(Services& services, rtmp::Connection& connection, const QString& name, QString ownId,
                       QString casterId, ViewerListModel& viewers)
    : m_services(services)
    , m_soList(connection, name)
    , m_ownId(std::move(ownId))
    , m_casterId(std::move(casterId))
    , m_isCaster(m_ownId == m_casterId)
    , m_viewers(viewers)
    , m_muteTimer(services.clock, [this] { writeMute(m_ownId, false); }) // the echo announces it
{
    connect(&m_soList, &rtmp::SharedObject::synchronised, this, &ChatRoster::synchronise);
}

void ChatRoster::close()
{
    m_muteTimer.stop();
    m_soList.close();
}

void ChatRoster::leave()
{
    m_muteTimer.stop();
    // From here synchronise no longer runs, so late changes leave the viewers alone. The new
    // handler is connected before the removal, so that the report of it cannot be missed.
    m_soList.disconnect(this);
    connect(&m_soList, &rtmp::SharedObject::synchronised, this, &ChatRoster::awaitFarewell);
    m_soList.remove(m_ownId);
}

void ChatRoster::writeManager(const QString& id, bool manager, std::optional<int> fanLevel)
{
    QVariantMap changes{{u"action"_s, u"manager"_s}, {u"manager"_s, manager}};
    if (fanLevel)
        changes.insert(u"permission"_s, *fanLevel);
    rewrite(id, changes);
}

void ChatRoster::writeMute(const QString& id, bool mute)
{
    rewrite(id, {{u"action"_s, u"userMute"_s}, {u"mute"_s, mute}});
}

void ChatRoster::writeOwnLevel(int fanLevel)
{
    rewrite(m_ownId, {{u"action"_s, u"valueChange"_s}, {u"permission"_s, fanLevel}});
}

void ChatRoster::memberKickOut(const QString& id, KickType type)
{
    const Dismissal* dismissal = std::ranges::find(Dismissals, std::optional(type), &Dismissal::kick);
    if (!id.isEmpty())
        m_soList.setValue(id, QVariantMap{{u"action"_s, dismissal->action.toString()}});
}

void ChatRoster::rewrite(const QString& id, const QVariantMap& changes)
{
    // Without an id the user has left, or the slot holds a kick, which must not be overwritten.
    QVariantMap record = value::map(m_soList.value(id));
    if (!record.contains(u"id"_s))
        return;
    // The new members replace those of the same name and the rest stay: a mute keeps the
    // permission and the manager flag.
    record.insert(changes);
    m_soList.setValue(id, record);
}

void ChatRoster::synchronise(const QList<rtmp::SlotChange>& changes)
{
    for (const auto& [code, slot, written] : changes) {
        if (code == Code::Clear) {
            m_viewers.clear();
            emit registrationDue();
        } else if (code == Code::Delete && slot == m_ownId) {
            // After a kick the room is closing already, and must keep its reason.
            if (!m_kickOut)
                emit ownSlotDeleted();
            return;
        } else if (code == Code::Delete) {
            m_viewers.remove(slot);
        } else if (code != Code::Reject) {
            const ChatUser record = ChatUser::from(written);
            // This comes before obey and the checks below, which may leave the loop or skip the
            // rest, so no put-out goes unnoted.
            m_farewells.slotHolds(slot, record.action);
            if (slot == m_ownId && !m_isCaster && !obey(record))
                return;
            // One who is put out is gone, whether or not their client ever deletes the slot.
            if (slot != m_ownId && putsOut(record)) {
                m_viewers.remove(slot);
                continue;
            }
            if (record.action == u"manager" && record.manager)
                emit managerAppointed(record);
            if (m_viewers.apply(slot, record) && standingOf(record, m_casterId) == Standing::Fan)
                emit fanEntered(record);
        }
    }
    emit viewPeopleChanged();
}

void ChatRoster::awaitFarewell(const QList<rtmp::SlotChange>& changes)
{
    if (changes.contains(rtmp::SlotChange{Code::Delete, m_ownId}))
        emit ownSlotDeleted();
}

bool ChatRoster::obey(const ChatUser& record)
{
    for (const Dismissal& dismissal : Dismissals) {
        if (dismissal.action != record.action)
            continue;
        // Once set it stays set, so the deletion of the slot after a kick does not report
        // ownSlotDeleted. userBlock also closes with KickoutClose but does not set it.
        m_kickOut |= dismissal.kick.has_value();
        if (!dismissal.msgcode.isEmpty())
            emit announce(dismissal.msgcode.toString());
        emit closeRequested(dismissal.closeType);
        return false;
    }

    std::optional<WatchData>& watch = m_services.holders.live_watch_data;
    // A record without a usable permission keeps the level known so far.
    if (watch && (record.action == u"manager" || record.action == u"valueChange"))
        watch->fan.fanLevel = record.permission.value_or(watch->fan.fanLevel);
    if (record.action == u"manager") {
        if (watch)
            watch->fan.toUserManagerYN = record.manager;
        emit announce(record.manager ? u"managerOn"_s : u"managerOff"_s);
    } else if (record.action == u"userMute") {
        setMute(record.mute.value_or(false));
    }
    return true;
}

void ChatRoster::setMute(bool mute)
{
    if (!mute) {
        m_muteTimer.stop();
        emit announce(u"muteOff"_s);
    } else if (!isMute()) {
        // A second mute while the timer runs is not announced and does not start the five minutes
        // again.
        m_muteTimer.start(MuteTime);
        emit announce(u"muteOn"_s);
    }
}

} // namespace pavilo
