/*
 * Carries one chat visit over a single server connection, which the roster, the feed and the calls
 * made here share. Control starts with the connection's status: success asks the server for the
 * shared objects, the reply opens roster and feed, and the roster signals when the user is due to
 * be registered. Typed lines, announcements, hearts and rankings all go out through `send`. An
 * ending runs through `release`, which closes all three parts before the outside is told.
 */
#include "chat/Chatting.h"

#include "chat/FloodGuard.h"
#include "chat/OwnRecords.h"
#include "chat/SponRanking.h"
#include "model/GlobalVars.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Deadlines.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

namespace {

constexpr auto FarewellLimit = 5s;

// Channel idx 12 with partner code ab gives 12_ab_list for the roster and 12_ab_chat for the feed,
// so the two get different names.
QString sharedName(const ChannelInfo& channel, QStringView kind)
{
    return u"%1_%2_%3"_s.arg(channel.idx, channel.partnerCode, kind);
}

} // namespace

// The members build on each other in declaration order: `m_isCaster` needs `m_ownId`, and the feed
// takes the farewells of a roster that must already exist.
Chatting::Chatting(Services& services, const ChannelInfo& channel, ViewerListModel& viewers)
    : m_services(services)
    , m_channel(channel)
    , m_ownId(services.holders.login_data ? services.holders.login_data->id : QString())
    , m_isCaster(channel.casterId == m_ownId)
    , m_connection(deadlinesOn(services.clock))
    , m_roster(services, m_connection, sharedName(channel, u"list"), m_ownId, channel.casterId, viewers)
    , m_feed(services, m_connection, sharedName(channel, u"chat"), channel.casterId, m_isCaster, m_roster.farewells())
{
    // All handlers are in place before `open` at the end, so that no status arrives unheard.
    connect(&m_connection, &rtmp::Connection::statusReceived, this, &Chatting::statusHandler);
    connect(&m_roster, &ChatRoster::registrationDue, this, &Chatting::registerUser);
    connect(&m_roster, &ChatRoster::announce, this, &Chatting::infoMessage);
    connect(&m_roster, &ChatRoster::ownSlotDeleted, this, [this] {
        release();
        emit ended();
        emit userOut();
    });
    connect(&m_feed, &ChatFeed::lineMissed, this, [this](qint64 number) {
        m_connection.call(u"getMessage"_s, {m_channel.idx, number});
    });
    // A chat that has stopped answering would take hearts that nobody sees.
    m_connection.keepAlive(timeOn(services.clock));
    m_connection.open(channel.casterChatServer, {m_ownId, services.holders.sessKey()});
}

void Chatting::leave(std::unique_ptr<Chatting> visit)
{
    // From here the visit has no owner but its new parent, with which it dies at the latest.
    // `disconnect` cuts only the visit's own signals, so its inner handlers still run while it
    // lingers.
    Chatting* leaving = visit.release();
    leaving->disconnect();
    leaving->setParent(&leaving->m_services.api); // any object that lasts as long as the client
    leaving->m_feed.close();
    // No farewell is sent where the roster is not open. Deletion waits for the event loop, as the
    // caller may be standing in one of the visit's own signals.
    if (!leaving->m_roster.isOpen()) {
        leaving->release();
        return leaving->deleteLater();
    }
    leaving->m_roster.leave();
    // The echo closes the connection.
    connect(&leaving->m_connection, &rtmp::Connection::statusReceived, leaving, &QObject::deleteLater);
    leaving->m_services.clock.schedule(
        FarewellLimit, leaving, [leaving] { leaving->deleteLater(); }, Clock::Purpose::Deadline);
}

std::optional<ChatLine> Chatting::addMessage(const QString& text, FloodGuard& flood)
{
    const WatchData::Fan fan = watch() ? watch()->fan : WatchData::Fan();
    const bool staff = m_isCaster || fan.toUserManagerYN;
    // The administrator's freeze stops everybody, the caster too. The caster's freeze spares staff
    // and fans whose level is not 0.
    if (m_feed.adminFreeze())
        return ChatLine::local(u"adminFreeze"_s, true);
    if (m_feed.casterFreeze() && !staff && fan.fanLevel == 0)
        return ChatLine::local(u"freeze"_s, true);
    if (m_roster.isMute())
        return ChatLine::local(u"mute"_s);
    // The flood count comes last, so a line refused above uses up none of the allowance. Staff are
    // not counted at all.
    if (!staff && !flood.admit())
        return ChatLine::local(u"repeat"_s);
    send(own::chatLine(m_services, watch(), text));
    return std::nullopt;
}

void Chatting::infoMessage(const QString& msgcode)
{
    send(own::infoLine(m_services, msgcode));
}

void Chatting::infoCasterMessage(const QString& msgcode, const ChatUser& user)
{
    QVariantMap line = own::infoLine(m_services, msgcode);
    line.insert({{u"idx"_s, user.idx}, {u"nickName"_s, user.nickName}});
    if (msgcode == u"kingFan" || msgcode == u"hotFan")
        line.insert(u"efx"_s, m_services.vars.efx_on);
    send(line);
}

void Chatting::sendHeartLine(const WatchData::Deal& deal)
{
    send(own::heartLine(m_services, m_channel.casterId, m_channel.casterNickName, deal));
    if (watch())
        m_roster.writeOwnLevel(watch()->fan.fanLevel);
}

void Chatting::sendSponRanking()
{
    send({{u"action"_s, u"info"_s},
          {u"msgcode"_s, u"topRanking"_s},
          {u"msg"_s, packSponRanking(m_services.holders.spon_ranking_data)}});
}

const WatchData* Chatting::watch() const
{
    // Null for the caster, even if the holder has data. The pointer looks into the shared holder,
    // so fetch it anew instead of keeping it.
    const std::optional<WatchData>& held = m_services.holders.live_watch_data;
    return held && !m_isCaster ? &*held : nullptr;
}

void Chatting::statusHandler(const QString& code)
{
    if (code == rtmp::status::ConnectSuccess) {
        const QString appServer = m_isCaster ? m_services.holders.connect_app_url : m_channel.serverApp;
        const auto openObjects = [this](const QVariant&) {
            // Stays true for the rest of the visit, and later tells a chat that was lost from one
            // that never stood.
            m_opened = true;
            m_roster.open();
            m_feed.open();
            emit opened();
        };
        m_connection.call(u"initSharedObject"_s, {m_channel.idx, m_feed.name(), appServer}, {this, openObjects, {}});
    } else if (rtmp::status::endsConnection(code)) {
        release();
        emit ended();
        // A chat that dies later only falls silent: the broadcast goes on without it.
        if (!m_opened)
            emit userOut();
    }
}

void Chatting::registerUser()
{
    // Without watch data, as for the caster, the channel's idx takes the place of the media code.
    m_connection.call(u"addClient"_s, {watch() ? watch()->media.code : m_channel.idx, m_roster.name(),
                                       own::userRecord(m_services, watch(), m_roster.isMute())});
    if (watch() && watch()->fan.toUserManagerYN)
        infoMessage(u"managerIn"_s);
}

void Chatting::send(const QVariantMap& line)
{
    m_connection.call(u"addMessage"_s, {m_channel.idx, line});
}

void Chatting::release()
{
    m_roster.close();
    m_feed.close();
    m_connection.close();
}

} // namespace pavilo
