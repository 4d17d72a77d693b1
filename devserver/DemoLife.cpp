/*
 * Fills the chat rooms with made-up users and keeps them talking. The constructor populates the
 * room of each channel known at that time, then a repeating timer passes over the channels that
 * exist at each tick, so one added later is stirred but not populated. Joins, hearts and lines go
 * through ChatRoom's public functions, and the room's own list is the record of who is present.
 */
#include "devserver/DemoLife.h"

#include "devserver/DevServer.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::devserver {

namespace {

constexpr QStringView ViewerLines[] = {
    u"안녕하세요~",        u"오늘도 출석합니다!",     u"ㅋㅋㅋㅋㅋㅋ",     u"와 대박",
    u"화질 좋네요",        u"퇴근하고 바로 왔어요",   u"분위기 너무 좋다", u"다들 저녁 드셨나요?",
    u"추천 누르고 갑니다", u"오늘 몇 시까지 하세요?", u"ㅎㅎ 힐링되네요",  u"처음 왔는데 재밌어요. 즐겨찾기 했습니다!",
};
constexpr QStringView CasterLines[] = {
    u"어서 오세요, 반가워요!",
    u"하트 고맙습니다!",
    u"소리 잘 들리시나요?",
    u"추천과 즐겨찾기 부탁드려요~",
};
constexpr int HeartAmounts[] = {1, 11, 33, 100, 282, 1004};

template <typename T, size_t Size>
T anyOf(const T (&choices)[Size], QRandomGenerator& random)
{
    // The upper bound is exclusive, so the index stays inside the array.
    return choices[random.bounded(int(Size))];
}

} // namespace

DemoLife::DemoLife(DevServer& server)
    : m_server(server)
{
    server.state().eventStep = u"run_rolling"_s;
    for (const auto& [code, channel] : server.state().channels)
        populate(channel);

    m_timer.callOnTimeout([this] {
        for (const auto& [code, channel] : m_server.state().channels)
            stir(channel);
    });
    m_timer.start(1500ms);
}

void DemoLife::populate(const Channel& channel)
{
    static const QStringList moods{u"졸린"_s,   u"신난"_s,   u"배고픈"_s, u"느긋한"_s,
                                   u"수줍은"_s, u"용감한"_s, u"따뜻한"_s};
    static const QStringList animals{u"고양이"_s, u"수달"_s, u"펭귄"_s, u"다람쥐"_s,
                                     u"판다"_s,   u"여우"_s, u"참새"_s, u"고래"_s};

    ChatRoom& room = m_server.room(channel.code);
    room.join(channel.casterId);
    for (const char* id : seed::Regulars) {
        if (room.list.data().size() < channel.users)
            room.join(QString::fromLatin1(id));
    }
    // The size is read again each round because the list also holds the caster and the regulars.
    // Seven moods and eight animals share no factor, so nicks repeat only after 56 numbers; 100
    // takes moods[2] and animals[4].
    for (int number = 100; room.list.data().size() < channel.users; ++number) {
        const QString id = u"user%1"_s.arg(number);
        if (!m_server.state().findAccount(id))
            m_server.state().addAccount(
                {.id = id, .nick = moods[number % moods.size()] + animals[number % animals.size()]});
        room.join(id);
    }
}

void DemoLife::stir(const Channel& channel)
{
    if (!channel.registered)
        return;
    ChatRoom& room = m_server.room(channel.code);
    // Bans hold an account's idx while slots are named by login id, hence the lookup. This runs
    // before the subscriber check, so banned users leave even an unwatched room.
    for (const QString& idx : channel.banned) {
        const Account* kicked = m_server.state().findAccountByIdx(idx);
        if (kicked && room.list.data().contains(kicked->id))
            room.leave(kicked->id);
    }

    const QString id = QString::fromLatin1(anyOf(seed::Regulars, m_random));
    if (room.chat.subscribers().isEmpty() || m_random.bounded(2) == 0
        || channel.banned.contains(m_server.account(id).idx))
        return;
    const QVariantMap record = room.list.data().value(id).toMap();
    // Of 100 values, 0 to 7 give hearts, even from a muted user, and 8 to 17 let the caster speak.
    // In a fromClient channel those ten fall through to the viewer's line.
    const int chance = m_random.bounded(100);
    if (record.isEmpty()) {
        // A caster's client would kick a stranger out of a fan room, and the last seat is left for a real viewer.
        if (channel.type == u"free" && room.list.data().size() + 1 < channel.userMax)
            room.join(id);
    } else if (chance < 8) {
        room.sendHearts(id, anyOf(HeartAmounts, m_random));
    } else if (chance < 18 && !channel.fromClient) {
        room.say(channel.casterId, anyOf(CasterLines, m_random).toString());
    } else if (!record.value(u"mute"_s).toBool()) {
        room.say(id, anyOf(ViewerLines, m_random).toString());
    }
}

} // namespace pavilo::devserver
