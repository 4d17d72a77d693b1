/*
 * Checks what the local store writes to its JSON file and how it seals the password with a key
 * from the keyring. Profile, key storage and clock last for a whole test, while restart() replaces
 * the store, so that a value read afterwards must have been kept outside it. Password answers come
 * through callbacks, so the tests wait on the event loop for them, and the fake key storage can be
 * told to work, be unavailable or stay silent.
 */
#include "shell/LocalStore.h"

#include "support/FakeClock.h"
#include "support/FakeProviders.h"
#include "support/Wait.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

const QString secret = u"비밀 s3cret!"_s;

struct LocalStoreTest : testing::Test {
    LocalStoreTest() { restart(); }

    // emplace() destroys the old store before it builds the new one on the same profile and keys.
    void restart() { store.emplace(profile, keys, clock); }

    QByteArray fileText(const QString& suffix = {}) const
    {
        QFile file(path + suffix);
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    void restartWith(const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(text);
        // Closed first, so that buffered bytes are in the file when the new store reads it.
        file.close();
        restart();
    }

    void askForPassword()
    {
        // The answers go into a list, so a call that is answered twice shows up as two entries.
        answers.clear();
        store->readPw(&context, [this](const std::optional<QString>& password) { answers.append(password); });
    }

    /// Empty when there is none to be had, and none when the keyring is out.
    std::optional<QString> password()
    {
        askForPassword();
        EXPECT_EVENTUALLY(!answers.isEmpty());
        // If the wait failed, the list is empty and this text comes back, which matches no
        // password used in the tests.
        return answers.value(0, QString(u"no answer"_s));
    }

    QTemporaryDir home;
    // Nothing in the fixture makes these directories. The store built in the constructor does, and
    // restartWith() relies on that when it opens the file.
    const QString profile = home.filePath(u"data/profile"_s);
    const QString path = profile + u"/pavilo-loginData.json"_s;
    FakeKeyStorage keys;
    FakeClock clock;
    QObject context;
    QList<std::optional<QString>> answers;
    // Declared last, so it is destroyed before the keys, the clock and the directory that it works
    // with.
    std::optional<LocalStore> store;
};

TEST_F(LocalStoreTest, FirstRunHasTheDefaultsAndLeavesTheKeyringAlone)
{
    // Unset is told apart from false: after setAutoLogin(false) the getter gives false, not
    // nullopt.
    EXPECT_EQ(store->autoLogin(), std::nullopt);
    EXPECT_EQ(store->saveId(), std::nullopt);
    EXPECT_TRUE(store->auto3g4g() && store->autoRotation() && store->autoPush());
    EXPECT_FALSE(store->permissionOn());
    EXPECT_EQ(store->quality(), u"16_9_SD"_s);
    EXPECT_EQ(password(), QString());
    // With no password stored, the answer is empty and no key has to be fetched for it.
    EXPECT_EQ(keys.reads, 0);
}

TEST_F(LocalStoreTest, WritesSurviveARestartAndOnlyTheOwnerMayReadThem)
{
    store->setAutoLogin(false);
    store->setSaveId(true);
    store->setId(u"시청자"_s);
    store->setAuto3g4g(false);
    store->setAutoPush(false);
    store->setPermissionOn(true);
    store->setPartnerLink(u"https://partner.example/join"_s, u"2030-01-02 03:04:05"_s);
    restart();

    EXPECT_EQ(store->autoLogin(), false);
    EXPECT_EQ(store->saveId(), true);
    EXPECT_EQ(store->id(), u"시청자"_s);
    EXPECT_FALSE(store->auto3g4g() || store->autoPush());
    EXPECT_TRUE(store->autoRotation() && store->permissionOn());
    EXPECT_EQ(store->join(), u"https://partner.example/join"_s);
    EXPECT_EQ(store->limitDate(), u"2030-01-02 03:04:05"_s);
    for (const QString& entry : {path, profile})
        EXPECT_FALSE(QFile::permissions(entry) & (QFile::ReadGroup | QFile::ReadOther)) << entry.toStdString();
}

TEST_F(LocalStoreTest, ADamagedFileIsSetAside)
{
    // JSON that is cut off, JSON that is not an object, and bytes that are not valid UTF-8.
    for (const QByteArray& damaged : {R"({"id": "viewer", "auto)"_ba, "[1]"_ba, "\xff\xfe"_ba}) {
        restartWith(damaged);
        EXPECT_EQ(store->id(), QString());
        // The store must go on working with a new file, while the damaged bytes stay unchanged
        // beside it. Each pass replaces the copy set aside by the pass before.
        store->setId(u"next"_s);
        restart();
        EXPECT_EQ(store->id(), u"next"_s);
        EXPECT_EQ(fileText(u".damaged"_s), damaged);
    }
}

TEST_F(LocalStoreTest, ThePasswordIsKeptSealedAndTheLastWriteWins)
{
    store->setPw(u"first"_s);
    // Follows without a wait, so the sealing of "first" may still be under way and must not end up
    // on top of this one.
    store->setPw(secret);
    EXPECT_EQ(password(), secret);
    restart();
    EXPECT_EQ(password(), secret);
    EXPECT_EQ(clock.pending(Clock::Purpose::Deadline), 0);
    // The file may hold neither the password, plain or in Base64, nor the key that opens it.
    for (const QByteArray& form : {secret.toUtf8(), secret.toUtf8().toBase64(), keys.key.toBase64()})
        EXPECT_FALSE(fileText().contains(form));

    store->setPw(u"still waiting for the key"_s);
    // An empty password removes the stored one, and the write still waiting before it must not
    // bring a password back.
    store->setPw({});
    EXPECT_EQ(password(), QString());
    restart();
    EXPECT_FALSE(store->hasPw());
}

TEST_F(LocalStoreTest, APasswordThatCannotBeDecryptedIsAbsent)
{
    store->setPw(secret);
    ASSERT_EVENTUALLY(store->hasPw());
    const QByteArray key = keys.key;
    // A wrong key of the right length, one that is too short and an empty one. The answer is empty
    // and not nullopt, because the keyring itself did reply.
    for (const QByteArray& other : {QByteArray(key.size(), 'x'), "short"_ba, QByteArray()}) {
        keys.key = other;
        EXPECT_EQ(password(), QString());
        // A key that does not fit is left as it is; a new one in its place would make the sealed
        // password unreadable for good.
        EXPECT_EQ(keys.key, other);
    }

    keys.key = key;
    // Now the key is right again, but the stored value was not sealed with it.
    restartWith(R"({"pw": "c2hvcnQ="})");
    EXPECT_EQ(password(), QString());
}

TEST_F(LocalStoreTest, WithoutAKeyringNoPasswordIsKeptNotEvenTheOldOne)
{
    store->setPw(u"old"_s);
    ASSERT_EVENTUALLY(store->hasPw());
    keys.mode = FakeKeyStorage::Mode::Unavailable;
    EXPECT_EQ(password(), std::nullopt);
    // Without an IfUnsealed argument, a password that cannot be sealed also removes the old one.
    store->setPw(secret);
    EXPECT_EQ(password(), std::nullopt);
    restart();
    EXPECT_FALSE(store->hasPw());
}

// Of the same id, the password kept before is the better one to keep than none.
TEST_F(LocalStoreTest, APasswordThatCannotBeSealedLeavesTheOldOneOnlyIfAskedAndSaysWhatIsKept)
{
    using enum FakeKeyStorage::Mode;
    using enum LocalStore::IfUnsealed;
    // Here after is the password found by a restart, and kept is what the callback reports. With
    // the keyring unavailable, KeepOld leaves "old" and reports true, while Forget leaves nothing
    // and reports false.
    struct Case {
        FakeKeyStorage::Mode mode;
        LocalStore::IfUnsealed ifUnsealed;
        QString after;
        bool kept;
    };
    for (const Case& each : {Case{Working, KeepOld, secret, true}, Case{Unavailable, KeepOld, u"old"_s, true},
                             Case{Unavailable, Forget, {}, false}}) {
        SCOPED_TRACE(each.after.toStdString());
        keys.mode = Working;
        store->setPw(u"old"_s);
        ASSERT_EVENTUALLY(password() == u"old"_s);

        keys.mode = each.mode;
        std::optional<bool> kept;
        store->setPw(secret, each.ifUnsealed, &context, [&](bool keeps) { kept = keeps; });
        ASSERT_EVENTUALLY(kept);
        EXPECT_EQ(*kept, each.kept);
        // The keyring must work again for the check, or nullopt would come back whatever the file
        // holds.
        keys.mode = Working;
        restart();
        EXPECT_EQ(password(), each.after);
    }
}

TEST_F(LocalStoreTest, ASilentOrLateKeyringIsGivenUpAtTheDeadline)
{
    store->setPw(secret);
    ASSERT_EVENTUALLY(store->hasPw());

    for (const auto mode : {FakeKeyStorage::Mode::Working, FakeKeyStorage::Mode::Silent}) {
        keys.mode = mode;
        askForPassword();
        // No events have run since the question, so even the working keyring is late. Its answer
        // arrives in processEvents() and must be dropped, which leaves the single nullopt given at
        // the deadline.
        clock.expireDeadlines();
        processEvents();
        EXPECT_EQ(answers, QList<std::optional<QString>>{std::nullopt});
    }
}

} // namespace
} // namespace pavilo::test
