/*
 * Turns the changes of a room's chat object into lines to show, flags and requests to close. Each
 * batch passes through synchronise: a clear starts the room afresh in join, a numbered line goes
 * to receive and then to trim, and other slots go to changeFlag unless they end the visit. The
 * camera and adminBlind states live in the shared services.vars, the two freezes in the object
 * itself. The broadcaster's client also deletes old lines from the server, by the numbers it keeps
 * in m_stored.
 */
#include "chat/ChatFeed.h"

#include "chat/LineSender.h"
#include "model/GlobalVars.h"
#include "model/Value.h"
#include "services/APIManager.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

using Code = rtmp::SlotChange::Code;

constexpr QLatin1StringView LinePrefix("chatData");
// No more fit into the line list, and one forged number must not cause a flood of calls.
constexpr qint64 MaxMissedLines = 200;

const QString Freeze = u"freeze"_s;
const QString AdminFreeze = u"adminFreeze"_s;
const QString AdminBlind = u"adminBlind"_s;
const QString ChangeCamera = u"changeCamera"_s;

// The number follows the prefix: "chatData400" gives 400. A suffix that is no number gives 0,
// which puts such a slot first in m_stored and so first in line for deletion.
qint64 slotNumber(const QString& slot)
{
    return QStringView(slot).mid(LinePrefix.size()).toLongLong();
}

bool isOn(const QVariant& record)
{
    return value::flag(value::at(record, "value"));
}

} // namespace

ChatFeed::ChatFeed(Services& services, rtmp::Connection& connection, const QString& name, QString casterId,
                   bool isCaster, Farewells& farewells)
    : m_services(services)
    , m_soChat(connection, name)
    , m_casterId(std::move(casterId))
    , m_isCaster(isCaster)
    , m_farewells(farewells)
{
    connect(&m_soChat, &rtmp::SharedObject::synchronised, this, &ChatFeed::synchronise);
}

void ChatFeed::announceCamera()
{
    const auto& login = m_services.holders.login_data;
    write(ChangeCamera, QVariantMap{{u"action"_s, ChangeCamera},
                                    {u"msgcode"_s, ChangeCamera},
                                    {u"value"_s, m_services.vars.select_cam},
                                    {u"idx"_s, login ? login->idx : QString()}});
}

void ChatFeed::synchronise(const QList<rtmp::SlotChange>& changes)
{
    for (const auto& [code, slot, record] : changes) {
        // What follows a clear was said before we came.
        if (code == Code::Clear)
            return join();
        // Success reports this client's own write. It is handled like a peer's change, so the
        // broadcaster's m_casterFreeze follows the freeze record from join only when it comes
        // back.
        if (code != Code::Change && code != Code::Success)
            continue;

        if (slot.startsWith(LinePrefix)) {
            receive(ChatLine::from(record));
            // This runs even for a line that receive has withheld, as it is here that the copy of
            // the line is let go.
            trim(slot);
        } else if (slot == u"castStop") {
            return emit closeRequested(CloseType::AdminClose);
        } else if (slot == u"channelFlick") {
            return emit closeRequested(CloseType::CasterClose);
        } else {
            changeFlag(slot, record);
        }
    }
}

void ChatFeed::join()
{
    // With 0 the first line after joining only sets the starting point, and no gap is reported for
    // what was said earlier.
    m_lastChatId = 0;
    m_stored.clear();
    for (const QString& slot : m_soChat.data().keys()) {
        if (slot.startsWith(LinePrefix))
            letGo(slot);
    }
    if (m_isCaster) {
        write(
            Freeze,
            QVariantMap{{u"action"_s, Freeze}, {u"msg"_s, u"BJ님께서 채팅을 허용 하셨습니다."_s}, {u"value"_s, false}});
        announceCamera();
    } else {
        readFlags();
    }
    emit lineReceived({.kind = ChatLine::Kind::Notice, .msg = m_services.holders.version_data.chatNotice});
}

void ChatFeed::readFlags()
{
    const std::pair<QString, bool*> flags[] = {
        {Freeze, &m_casterFreeze}, {AdminFreeze, &m_adminFreeze}, {AdminBlind, &m_services.vars.adminBlind}};
    for (const auto& [slot, flag] : flags) {
        // A missing slot counts as off, so the cover of the room before does not stay.
        *flag = isOn(m_soChat.value(slot));
        if (*flag)
            emit lineReceived(ChatLine::local(slot, true));
    }
    if (m_soChat.data().contains(ChangeCamera))
        takeCamera(m_soChat.value(ChangeCamera));
}

void ChatFeed::changeFlag(const QString& slot, const QVariant& record)
{
    const bool on = isOn(record);
    if (slot == Freeze || slot == AdminFreeze) {
        (slot == Freeze ? m_casterFreeze : m_adminFreeze) = on;
        emit lineReceived(ChatLine::local(slot, on));
    } else if (slot == AdminBlind && value::text(value::at(record, "action")) != u"bj") {
        m_services.vars.adminBlind = on;
        emit lineReceived(ChatLine::local(on ? AdminBlind : u"adminBlindReleased"_s));
    } else if (slot == u"viewRankingScrolling" || slot == u"viewRankingList") {
        emit viewEventRanking(record);
    } else if (slot == ChangeCamera && !m_isCaster) {
        takeCamera(record);
    }
}

void ChatFeed::takeCamera(const QVariant& record)
{
    const QString camera = value::text(value::at(record, "value"));
    // Another value leaves the camera type as it was, but the screen is still told to change.
    if (camera == u"0" || camera == u"1")
        m_services.vars.camera_type = camera == u"1" ? u"front"_s : u"back"_s;
    emit changeScreen();
}

void ChatFeed::receive(const ChatLine& line)
{
    // The number is noted before any check of the sender, so a withheld line leaves no gap. A
    // number that does not rise, or the 0 of an unusable one, is passed over.
    if (const qint64 number = line.lastChatId; number > m_lastChatId) {
        const qint64 last = std::exchange(m_lastChatId, number);
        // After 10, a line numbered 14 reports 11, 12 and 13. After 10, a line numbered 1000
        // reports just 800 to 999, the latest 200.
        for (qint64 missed = std::max(last + 1, number - MaxMissedLines); last != 0 && missed < number; ++missed)
            emit lineMissed(missed);
    }

    if ((line.forCasterOnly && !m_isCaster) || !senderMaySay(line, m_casterId, m_farewells))
        return;
    if (line.kind == ChatLine::Kind::Pay && m_isCaster)
        return emit heartLineToCheck(line);
    if (line.kind == ChatLine::Kind::Info && m_services.vars.efx_on)
        emit playFanBgm(line.msgcode);
    emit lineReceived(line);
}

// The server keeps every line until the broadcaster's client deletes it, and any one line may be large. So nobody
// keeps a copy, and the broadcaster's client only the names.
void ChatFeed::letGo(const QString& slot)
{
    if (m_isCaster && m_services.vars.chatKeepLimit > 0)
        m_stored.emplace(slotNumber(slot), slot);
    m_soChat.forget(slot);
}

void ChatFeed::trim(const QString& latest)
{
    letGo(latest);
    const int keep = m_services.vars.chatKeepLimit;
    const qint64 number = slotNumber(latest);
    if (!m_isCaster || keep <= 0 || number / keep < 2 || number % keep != 0)
        return;
    // The extracted node lives until the call is over, so the name passed to remove stays valid
    // although it has left the set.
    while (!m_stored.empty() && m_stored.begin()->first < number - keep)
        m_soChat.remove(m_stored.extract(m_stored.begin()).value().second);
}

} // namespace pavilo
