/*
 * Keeps a chat room busy at a steady rate. The constructor fills the room, and from start() on a
 * timer calls catchUp(), which says lines and moves users until the totals match the time gone by.
 */
#include "bench/Storm.h"

#include "devserver/ChatRoom.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::bench {

namespace {

constexpr int crowd = 2000;
constexpr int linesPerSecond = 500;
constexpr int movesPerSecond = 50;

} // namespace

Storm::Storm(devserver::ChatRoom& room)
    : m_room(room)
{
    while (m_present.size() < crowd)
        admitNewcomer();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout([this] { catchUp(); });
}

void Storm::start()
{
    m_running.start();
    m_timer.start(2ms);
}

void Storm::catchUp()
{
    const qint64 elapsed = m_running.elapsed();
    // Work is owed by total time, so a late tick loses nothing: 10 ms in, 5 lines are due, and
    // after a delay of 100 ms 50 more follow at once.
    while (m_lines < elapsed * linesPerSecond / 1000)
        m_room.say(m_present.at(anybody()), QString::number(++m_lines) + sentence());
    while (m_moves < elapsed * movesPerSecond / 1000) {
        // Odd moves join and even ones leave, so the crowd swings between 2000 and 2001.
        if (++m_moves % 2)
            admitNewcomer();
        else
            m_room.leave(m_present.takeAt(anybody()));
    }
}

// Nobody comes twice, so whatever a client keeps of those who have left shows as growth.
void Storm::admitNewcomer()
{
    m_room.join(m_present.emplaceBack(u"crowd%1"_s.arg(++m_users)));
}

QString Storm::sentence()
{
    static const QStringList words =
        u"안녕하세요 ㅋㅋㅋㅋ 오늘 방송 정말 재밌어요 노래 한 곡 더 부탁드려요 대박 화이팅! 처음 왔는데 목소리가 "
        u"좋네요 저녁은 드셨나요? 내일도 기다릴게요 ㅎㅎ 최고 gg wow"_s.split(u' ');
    QString text;
    // The upper bound is exclusive, which gives 1 to 10 words.
    for (int count = m_random.bounded(1, 11); count > 0; --count)
        text += u' ' + words.at(m_random.bounded(words.size()));
    return text;
}

} // namespace pavilo::bench
