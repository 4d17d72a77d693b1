/*
 * Checks that a password survives a restart by way of the desktop's keyring, and that none is kept
 * when the keyring is absent or silent. A LocalStore works with the KeyStorage of a
 * DesktopPlatform, so a new pair of them over the same folder acts as a restart. The two failure
 * tests need another session bus and therefore start this program again, filtered to themselves.
 * The outer run only checks how the child ended; the inner run does the real work.
 */
#include "desktop/DesktopPlatform.h"
#include "shell/LocalStore.h"
#include "support/FakeClock.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

const QString secret = u"비밀 s3cret!"_s;

/// None when the keyring is out.
std::optional<QString> readPassword(LocalStore& store)
{
    QObject context;
    // The outer optional tells whether an answer came at all, the inner one is the answer, so
    // "keyring out" and "no answer yet" stay apart.
    std::optional<std::optional<QString>> answer;
    store.readPw(&context, [&](const std::optional<QString>& password) { answer = password; });
    EXPECT_EVENTUALLY(answer);
    return answer.value_or(QString(u"no answer"_s));
}

/// A process keeps its first session bus, so a test that needs another runs itself again. True in that second run.
bool rerunOnBus(const QString& address)
{
    // The variable marks the second run; without it each child would start another.
    if (qEnvironmentVariableIsSet("PAVILO_TEST_RERUN"))
        return true;

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PAVILO_TEST_RERUN"_s, u"1"_s);
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, address);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter names this suite, so the function works only for tests in Keyring.
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=Keyring."_s + QString::fromLatin1(test->name())});
    EXPECT_TRUE(child.waitForFinished(60'000));
    const std::string output = child.readAll().toStdString();
    // The exit code means nothing after a crash, so the exit status is checked first.
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) << output;
    return false;
}

TEST(Keyring, ThePasswordComesBackFromARealKeyringAndIsNowhereInTheProfile)
{
    const QTemporaryDir profile;
    FakeClock clock;
    {
        // This pair is gone before the password is read, so it can come only from the profile and
        // the keyring, not from memory.
        DesktopPlatform desktop(profile.path());
        LocalStore store(desktop.profileDir(), desktop.platform().keyStorage, clock);
        store.setPw(secret);
        // Saving may finish later than setPw() returns, hence the wait.
        ASSERT_EVENTUALLY(store.hasPw());
    }
    DesktopPlatform desktop(profile.path());
    LocalStore store(desktop.profileDir(), desktop.platform().keyStorage, clock);
    EXPECT_EQ(readPassword(store), secret);

    QByteArray everything;
    for (QDirIterator files(profile.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        everything += file.readAll();
    }
    // Shows that the store was written and that the search reached it. In an empty folder the next
    // check would pass without meaning anything.
    EXPECT_TRUE(everything.contains("\"pw\""));
    EXPECT_FALSE(everything.contains(secret.toUtf8()) || everything.contains(secret.toUtf8().toBase64()));

    const QTemporaryDir elsewhere;
    DesktopPlatform other(elsewhere.path());
    LocalStore underAnotherKey(desktop.profileDir(), other.platform().keyStorage, clock);
    // With the key of another profile the password reads as empty, not as nullopt, which is what a
    // keyring that is out gives.
    EXPECT_EQ(readPassword(underAnotherKey), QString());
}

TEST(Keyring, WithoutOneNoPasswordIsKept)
{
    // Nothing listens at /dev/null, so the second run cannot reach any session bus.
    if (!rerunOnBus(u"unix:path=/dev/null"_s))
        return;

    const QTemporaryDir profile;
    FakeClock clock;
    DesktopPlatform desktop(profile.path());
    LocalStore store(desktop.profileDir(), desktop.platform().keyStorage, clock);
    store.setPw(secret);
    EXPECT_EQ(readPassword(store), std::nullopt);
    EXPECT_FALSE(store.hasPw());
}

TEST(Keyring, OneThatNeverAnswersHoldsNothingUp)
{
    // On this bus the keyring is always about to start, so calls to it wait as they do behind an unlock prompt.
    const QTemporaryDir home;
    QProcess bus;
    const auto write = [&](const QString& name, const QString& text) {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(text.toUtf8());
    };
    // The bus starts /bin/true for the keyring's name, and that ends without ever taking the name.
    // The bus goes on waiting for up to 600000 ms, ten minutes, far longer than the 60 seconds a
    // child gets.
    write(u"org.freedesktop.secrets.service"_s, u"[D-BUS Service]\nName=org.freedesktop.secrets\nExec=/bin/true\n"_s);
    write(u"bus.conf"_s, uR"(<busconfig><listen>unix:dir=%1</listen><servicedir>%1</servicedir>
        <limit name="service_start_timeout">600000</limit>
        <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/></policy></busconfig>)"_s.arg(
                             home.path()));
    bus.start(u"dbus-daemon"_s, {u"--print-address"_s, u"--config-file"_s, home.filePath(u"bus.conf"_s)});
    // Created after the folder and the process, so it runs before either is destroyed: the daemon
    // stops while its folder still exists.
    const auto stopBus = qScopeGuard([&] {
        bus.terminate();
        bus.waitForFinished();
    });
    ASSERT_EVENTUALLY(bus.canReadLine());
    // The second run comes through here as well and starts a bus of its own, but ignores its
    // address, because its environment already names the bus of the outer run. That bus lives
    // until the child has finished.
    if (!rerunOnBus(QString::fromLatin1(bus.readLine().trimmed())))
        return;

    DesktopPlatform desktop(home.filePath(u"profile"_s));
    KeyStorage& keyring = desktop.platform().keyStorage;
    QObject context;
    bool answered = false;
    // This request must still be open at the end, which proves that the keyring really hangs and
    // that the store went on without it.
    keyring.readKey(&context, [&](KeyStorage::Status, const QByteArray&) { answered = true; });

    // Uses the platform's clock rather than a FakeClock, because nothing here would advance a
    // simulated one.
    LocalStore store(desktop.profileDir(), keyring, desktop.platform().clock);
    store.setPw(secret);
    EXPECT_EQ(readPassword(store), std::nullopt);
    EXPECT_FALSE(store.hasPw());
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace pavilo::test
