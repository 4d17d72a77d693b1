/*
 * Checks the client's copy of a shared object against raw messages from the scripted server, and
 * the message format by itself. The fixture connects, opens the object and consumes its use
 * request, so tests begin with an empty inbox. From there a test sends events, and each
 * synchronised signal leaves a list of changes and a snapshot of the data. Local writes wait for
 * the server's answers, which are matched to them by order.
 */
#include "rtmp/SharedObject.h"

#include "Fixtures.h"
#include "rtmp/Limits.h"
#include "rtmp/SharedObjectMessage.h"

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace pavilo::rtmp {
namespace {

using Code = SlotChange::Code;
using Type = SharedObjectEvent::Type;

const QString a = u"a"_s;
const QString b = u"b"_s;
const QByteArray header = hex("0002 736f 00000007 00000000 00000000"); // "so", version 7

class SharedObjectTest : public ScriptedServerTest {
protected:
    void SetUp() override
    {
        establish();
        QObject::connect(object.get(), &SharedObject::synchronised, [this](const QList<SlotChange>& changes) {
            synchronisations.append(changes);
            // Taken inside the signal, to show that the copy is already up to date when listeners
            // hear of the changes.
            dataWhenReported = object->data();
        });
        object->open();
        const Message use = nextMessage();
        ASSERT_EQ(use.type, MessageType(19));
        ASSERT_EQ(use.payload, hex("0002 736f 00000000 00000000 00000000 01 00000000"));
    }

    QList<SlotChange> synchronise(const char* events)
    {
        server->send({.type = MessageType::SharedObject, .payload = header + hex(events)});
        EXPECT_EVENTUALLY(!synchronisations.isEmpty());
        return synchronisations.isEmpty() ? QList<SlotChange>() : synchronisations.takeFirst();
    }

    std::unique_ptr<SharedObject> object = std::make_unique<SharedObject>(*connection, u"so"_s);
    QList<QList<SlotChange>> synchronisations;
    QVariantMap dataWhenReported;
};

TEST_F(SharedObjectTest, OneMessageIsOneSynchronisation)
{
    server->send({.type = MessageType::SharedObject, .payload = hex("0001 78 00000001 00000000 00000000 08 00000000")});
    // Length 0c is 12 bytes: 3 + 2 for slot a with true, 3 + 4 for slot b with a string. Event 0b
    // gives no change, and the unknown 06 is skipped by its length.
    EXPECT_THAT(synchronise("0b 00000000 08 00000000"
                            "04 0000000c 0001 61 0101 0001 62 02 0001 78" // two slots in one event
                            "06 00000002 ffff"                            // not known to us
                            "09 00000003 0001 61"),
                ElementsAre(SlotChange{Code::Clear}, SlotChange{Code::Change, a, true},
                            SlotChange{Code::Change, b, u"x"_s}, SlotChange{Code::Delete, a}));
    EXPECT_EQ(dataWhenReported, (QVariantMap{{b, u"x"_s}}));

    EXPECT_THAT(synchronise("08 00000000 0b 00000000"), ElementsAre(SlotChange{Code::Clear}));
    EXPECT_THAT(dataWhenReported, IsEmpty());
}

TEST_F(SharedObjectTest, WritesAreAnsweredInTheirOrder)
{
    // Gives the client version 7, which its own messages then carry and the header expects.
    synchronise("0b 00000000 08 00000000");
    object->setValue(a, true);
    EXPECT_EQ(object->value(a), true);
    object->setValue(a, QVariant::fromValue(nullptr));
    EXPECT_EQ(nextMessage().payload, header + hex("03 00000005 0001 61 0101"));
    EXPECT_EQ(nextMessage().payload, header + hex("0a 00000003 0001 61"));

    EXPECT_THAT(synchronise("05 00000003 0001 61"), ElementsAre(SlotChange{Code::Success, a, true}));
    // The same bytes now answer the second write, which was a null, so the success counts as a
    // deletion.
    EXPECT_THAT(synchronise("05 00000003 0001 61"), ElementsAre(SlotChange{Code::Delete, a}));
    EXPECT_THAT(object->data(), IsEmpty());

    object->close();
    EXPECT_EQ(nextMessage().payload, header + hex("02 00000000"));
}

TEST_F(SharedObjectTest, ADeletionEchoedAsSuchDoesNotTaintTheNextWrite)
{
    object->remove(a);
    // The echo settles the pending removal. Were it still waiting, the success below would be
    // matched to it and reported as a deletion.
    EXPECT_THAT(synchronise("09 00000003 0001 61"), ElementsAre(SlotChange{Code::Delete, a}));
    object->setValue(a, 1);
    EXPECT_THAT(synchronise("05 00000003 0001 61"), ElementsAre(SlotChange{Code::Success, a, 1}));
}

TEST_F(SharedObjectTest, TheCopyAgreesWithTheServerAfterCrossedAndRefusedWrites)
{
    object->setValue(a, u"ours"_s);
    synchronise("04 00000005 0001 61 0101");
    EXPECT_EQ(object->value(a), true);
    // The success arrives after the other change, so the server applied our write last and it
    // wins.
    synchronise("05 00000003 0001 61");
    EXPECT_EQ(object->value(a), u"ours"_s);

    object->setValue(a, 1);
    object->setValue(a, 2);
    // A refusal names no slot: x and y are its two strings. Order alone ties both to slot a, and
    // the value falls back to the last confirmed one, not to the refused 1.
    EXPECT_THAT(synchronise("07 00000006 0001 78 0001 79 07 00000006 0001 78 0001 79"),
                ElementsAre(SlotChange{Code::Reject, a}, SlotChange{Code::Reject, a}));
    EXPECT_EQ(object->value(a), u"ours"_s);
}

TEST_F(SharedObjectTest, DoesNotCarryOverToTheNextConnection)
{
    establish();
    EXPECT_FALSE(object->isOpen());
    object->setValue(a, 1);
    server->send({.type = MessageType::SharedObject, .payload = header + hex("08 00000000")});
    // Also fails if the write above was sent, since the round trip expects nothing unread.
    roundTrip();
    EXPECT_THAT(synchronisations, IsEmpty());
}

TEST_F(SharedObjectTest, MayBeDestroyedWithItsConnectionFromItsSignal)
{
    // Slots run in the order they were connected, so the fixture records the synchronisation
    // before this destroys its sender.
    QObject::connect(object.get(), &SharedObject::synchronised, [this] {
        object.reset();
        connection.reset();
    });
    for (int i = 0; i < 2; ++i)
        server->send({.type = MessageType::SharedObject, .payload = header + hex("08 00000000")});
    ASSERT_EVENTUALLY(clientLeft);
    EXPECT_EQ(synchronisations.size(), 1);
    EXPECT_EQ(nextMessage().payload, header + hex("02 00000000"));
}

TEST_F(SharedObjectTest, ASlotThatWouldGoBeyondTheLimitIsPassedOver)
{
    const QString large(limits::MiB, u'x');
    // Tells whether a change was reported; the round trip makes a false mean ignored rather than
    // not yet arrived.
    const auto write = [&](const QString& slot, const QString& value) {
        synchronisations.clear();
        server->send(SharedObjectMessage{.name = u"so"_s, .events = {{Type::Change, slot, value}}}.toMessage());
        roundTrip();
        return !synchronisations.isEmpty();
    };
    ASSERT_TRUE(write(b, u"small"_s));
    // Only what is held counts.
    const qsizetype enough = limits::SharedObjectFootprint / limits::MiB / 2;
    // Characters take two bytes in a QString, so one large value is 2 MiB and enough of them fill
    // the limit. Overwriting a must release the old value each time.
    for (int i = 0; i < enough; ++i)
        ASSERT_TRUE(write(a, large));

    int kept = 0;
    while (kept < enough && write(QString::number(kept), large))
        ++kept;
    EXPECT_LT(kept, enough - 1);
    EXPECT_FALSE(object->data().contains(QString::number(kept)));
    // Unlike a slot that was not there before, b held a value that is now out of date, so it is
    // dropped and reported as deleted.
    EXPECT_TRUE(write(b, large));
    EXPECT_THAT(synchronisations, ElementsAre(ElementsAre(SlotChange{Code::Delete, b}))) << "listeners keep it";
    EXPECT_FALSE(object->data().contains(b)) << "a stale copy";
    EXPECT_TRUE(write(a, u"small"_s));
    EXPECT_TRUE(write(QString::number(kept), large));
    EXPECT_TRUE(connection->isConnected());
    EXPECT_THAT(log.codes, IsEmpty());
}

TEST(SharedObjectMessage, WritesWhatAServerSends)
{
    const SharedObjectMessage message{u"so"_s,
                                      7,
                                      true,
                                      {{Type::UseSuccess},
                                       {Type::Clear},
                                       {Type::Change, a, true},
                                       {Type::Success, a},
                                       {Type::Remove, b},
                                       {Type::Status, a, b}}};
    const QByteArray bytes = hex("0002 736f 00000007 00000002 00000000 0b 00000000 08 00000000 04 00000005 0001 61 0101"
                                 "05 00000003 0001 61 09 00000003 0001 62 07 00000006 0001 61 0001 62");
    EXPECT_EQ(message.toMessage().payload, bytes);
    const auto parsed = SharedObjectMessage::parse({.payload = bytes});
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->persistent);
    EXPECT_EQ(parsed->events, message.events);
}

TEST(SharedObjectMessage, RefusesMalformedEvents)
{
    // In the third case the event's 4 bytes end after the type byte 01, so the boolean would have
    // to be read from beyond it. In the last, each event is well-formed and their sheer number is
    // refused.
    const std::pair<const char*, QByteArray> cases[] = {
        {"truncated length", hex("08 0000")},
        {"oversized event", hex("04 ffffffff 0001 61 05")},
        {"value beyond its event", hex("04 00000004 0001 61 01 08 00000000")},
        {"no slot name", hex("09 00000000")},
        {"a million events", hex("08 00000000").repeated(1'000'000)},
    };
    for (const auto& [what, events] : cases)
        EXPECT_FALSE(SharedObjectMessage::parse({.payload = header + events}).has_value()) << what;
}

} // namespace
} // namespace pavilo::rtmp
