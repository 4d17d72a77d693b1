/*
 * Checks which lines a client lets through to the room under freezes, flood bans and mutes. Each
 * test compares said(), what reached the server, with the notices in the panels. Time comes from
 * each client's fake clock, so limits are tested to the millisecond.
 */
#include "Participant.h"

#include "services/APIManager.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

using testing::ElementsAre;
using SendRules = ChatTest;

void say(Participant& who, const QString& text, int times = 1)
{
    for (int i = 0; i < times; ++i)
        who.chat->addMessage(text);
    // Without this, a line still on its way would look like one held back.
    who.catchUp();
}

TEST_F(SendRules, TheCastersFreezeStopsPlainViewersAndTheAdministratorsEverybody)
{
    server.state().setFanLevel(seed::Caster, seed::Viewer2, 1);
    Participant caster(server, seed::Caster, code), manager(server, seed::Manager, code),
        fan(server, seed::Viewer2, code), plain(server, seed::Viewer, code);
    caster.join().catchUp();
    manager.join();
    fan.join();
    room.chat.set(u"freeze"_s, QVariantMap{{u"value"_s, true}});
    plain.join();
    const auto everybodySays = [&](const QString& round) {
        for (Participant* each : {&caster, &manager, &fan, &plain}) {
            // Each client must know of the freeze before it speaks, or its line would pass.
            each->catchUp();
            say(*each, round + each->client.services().holders.login_data->id);
        }
    };

    everybodySays(u"1 "_s);
    room.chat.set(u"adminFreeze"_s, QVariantMap{{u"value"_s, true}});
    everybodySays(u"2 "_s);
    EXPECT_THAT(said(), ElementsAre(u"1 caster"_s, u"1 manager"_s, u"1 viewer2"_s));
    // The notice appears when the freeze is learnt and again when a line is refused.
    EXPECT_EVENTUALLY(plain.lines().count(u"방송자에 의해 채팅창이 잠겨 있습니다."_s) == 2);
    EXPECT_EVENTUALLY(caster.lines().count(u"관리자에 의해 채팅창이 잠겨 있습니다."_s) == 2);

    room.chat.set(u"adminFreeze"_s, QVariantMap{{u"value"_s, false}});
    // The caster's freeze still stands; permission "2" makes the viewer a fan, who may speak.
    room.change(seed::Viewer, {{u"action"_s, u"valueChange"_s}, {u"permission"_s, u"2"_s}});
    plain.catchUp();
    say(plain, u"이제 팬"_s);
    EXPECT_EQ(said().last(), u"이제 팬"_s);
}

TEST_F(SendRules, TheSixthLineOfASliceStartsABanThatOutlastsTheVisit)
{
    Participant viewer(server, seed::Viewer, code), manager(server, seed::Manager, code);
    FakeClock& clock = viewer.client.fake.clock;
    viewer.join();
    clock.advance(8999ms);
    say(viewer, u""_s);
    say(viewer, u" "_s, 5);
    // At 9000 ms a new slice begins. Counted together with the five spaces, the first "b" would
    // already be the sixth line; the empty text did not count.
    clock.advance(1ms);
    say(viewer, u"b"_s, 6);
    // Five spaces and five of the six "b" went out, ten lines in all, which mid(10) skips below.
    EXPECT_EQ(said().join(u""), u"     bbbbb"_s);
    viewer.awaitLine(u"도배 방지를 위해 30초간 채팅을 금지합니다."_s);

    viewer.chat->detach();
    ASSERT_EVENTUALLY(room.list.data().isEmpty());
    viewer.join();
    clock.advance(29999ms);
    say(viewer, u"early"_s);
    clock.advance(1ms);
    say(viewer, u"c"_s);
    // Seven lines in one slice show that managers are exempt.
    say(manager.join(), u"m"_s, 7);
    EXPECT_EQ(said().mid(10).join(u""), u"cmmmmmmm"_s);
}

TEST_F(SendRules, AMuteLastsFiveMinutesAndIsAnnouncedOnceEachWay)
{
    Participant caster(server, seed::Caster, code), viewer(server, seed::Viewer, code);
    caster.join();
    viewer.join();
    caster.catchUp();
    caster.chat->writeMute(seed::Viewer, true);
    caster.awaitLine(nick(seed::Viewer) + u"님이 벙어리가 되셨습니다."_s);
    EXPECT_EQ(caster.chat->viewers()->find(seed::Viewer)->mute, true);

    viewer.client.fake.clock.advance(5min - 1ms);
    // A repeated mute must not start the five minutes again or be announced twice.
    room.change(seed::Viewer, {{u"mute"_s, u"Y"_s}});
    viewer.catchUp();
    say(viewer, u"읍읍"_s);
    viewer.awaitLine(u"말벙어리 상태 입니다."_s);

    viewer.client.fake.clock.advance(1ms);
    say(viewer, u"살았다"_s);
    caster.catchUp();
    EXPECT_THAT(said(), ElementsAre(u"살았다"_s));
    EXPECT_THAT(announced(), ElementsAre(u"muteOn "_s + nick(seed::Viewer), u"muteOff "_s + nick(seed::Viewer)));
    EXPECT_EQ(caster.chat->viewers()->find(seed::Viewer)->mute, false);
}

} // namespace
} // namespace pavilo::test
