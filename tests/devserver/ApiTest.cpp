/*
 * Tests the development server's HTTP interface by posting forms as a client would and comparing
 * the outcome with the server's own state. The fixture's `key` is the session in use: requests
 * without a sessKey of their own rely on it, and assigning server.logIn() to it changes the user.
 * The later tests cover the means to disturb answers, such as dropping, editing, holding, freezing
 * and killing, which other tests build on. Sums assume that Viewer2 starts with 300 hearts.
 */
#include "Fixture.h"

#include <QImage>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>

using namespace pavilo::devserver;

namespace pavilo::test {
namespace {

class Api : public DevServerTest {
protected:
    // The name and password go out in Base64, and encryptYN tells the server to decode them. The
    // outcome is "ok" or the reason for a refusal.
    QString logIn(const QString& id, const QString& password)
    {
        return outcome(post("/auth/login/", {{"param[id]", id.toUtf8().toBase64()},
                                             {"param[pw]", password.toUtf8().toBase64()},
                                             {"param[encryptYN]", "Y"}}));
    }

    // The value goes out under a different name for each kind of deal: a room password for
    // "watch", an amount of hearts otherwise. Left empty, it still sends the field.
    QString deal(const QString& action, const QString& code, const QString& value = {})
    {
        return outcome(post("/deal/live/", {{"param[action]", action},
                                            {"param[mediaCode]", code},
                                            {action == "watch" ? "param[password]" : "param[coin]", value}}));
    }
};

TEST_F(Api, KeysRollButOutliveAnswersThatWereNotStored)
{
    EXPECT_EQ(logIn(seed::Viewer, "wrong"), "fail");
    EXPECT_EQ(outcome(post("/user/info/")), "needLogin");
    // The answer to a refused request also brings a key, and the login that follows makes that
    // same session a logged-in one.
    const QString fromBeforeLogin = key;
    ASSERT_EQ(logIn(seed::Viewer, seed::Password), "ok");

    // Each request repeats the old key, as a client does that lost the answer and never stored the
    // new one. Even more answers than IssuedKeys must not push the old key out.
    for (int i = 0; i < Sessions::IssuedKeys + 1; ++i)
        ASSERT_EQ(outcome(post("/user/info/", {{"sessKey", fromBeforeLogin}})), "ok");
    // Here each new key is used in turn, and after UsedKeys of them the old one is forgotten.
    for (int i = 0; i < Sessions::UsedKeys; ++i)
        ASSERT_EQ(outcome(post("/user/info/")), "ok");
    // Copied first, because the next answers may change `key`.
    const QString current = key;
    EXPECT_EQ(outcome(post("/user/info/", {{"sessKey", fromBeforeLogin}})), "needLogin");

    post("/auth/logout/", {{"sessKey", current}});
    EXPECT_EQ(outcome(post("/user/info/", {{"sessKey", current}})), "needLogin");
}

TEST_F(Api, EntryFollowsTheChannelsAccessRules)
{
    // Bans are kept by the account's idx, not by its id.
    server.channel(seed::BarsChannel).banned.insert(server.account(seed::Viewer).idx);
    const struct {
        QString user, channel, outcome, password = {};
    } cases[] = {
        {seed::Unverified, seed::FreeChannel, "ok"},
        {seed::Viewer, seed::PasswordChannel, "ok", seed::RoomPassword},
        {seed::Viewer, seed::PasswordChannel, "needPw"},
        {seed::Viewer, seed::PasswordChannel, "wrongPw", "0000"},
        {seed::Unverified, seed::AdultChannel, "needAdult"},
        {seed::Viewer, seed::FanChannel, "needFan"},
        {seed::Vip, seed::FanChannel, "ok"},
        {seed::Viewer, seed::PaidChannel, "needCoin"},
        {seed::Unverified, seed::PaidChannel, "needCoinPurchase"},
        {seed::Viewer, seed::FullChannel, "fail"},
        {seed::Vip, seed::FullChannel, "ok"},
        {seed::Vip, seed::DirectChannel, "fail"},
        {seed::Viewer, seed::BarsChannel, "block"},
        {seed::Viewer, "1", "fail"},
    };
    for (const auto& entry : cases) {
        // A new session for each row, so that no login carries over from the row before.
        key = server.logIn(entry.user);
        EXPECT_EQ(deal("watch", entry.channel, entry.password), entry.outcome)
            << qPrintable(entry.user + " in " + entry.channel);
    }
}

TEST_F(Api, HeartsAreTakenOnlyForAValidDealWhichTheCasterCanCheck)
{
    key = server.logIn(seed::Viewer2);
    EXPECT_EQ(deal("spon", seed::FanChannel, "-5"), "wrongCoin");
    // One more than the 300 that the account holds.
    EXPECT_EQ(deal("spon", seed::FanChannel, "301"), "needCoinPurchase");
    EXPECT_EQ(deal("spon", seed::PasswordChannel, "1"), "needPw");
    EXPECT_EQ(deal("spon", seed::FanChannel, "100"), "ok");
    // Having given hearts, the user may enter the channel that answers "needFan" to Viewer in the
    // entry rules.
    EXPECT_EQ(deal("watch", seed::FanChannel), "ok");
    // 300 less the one valid deal of 100; the three refused ones took nothing.
    EXPECT_EQ(server.account(seed::Viewer2).hearts, 200);

    key = server.logIn(server.channel(seed::FanChannel).casterId);
    Fields line{{"param[fromUserId]", seed::Viewer2},
                {"param[dealIdx]", server.state().deals.last().idx},
                {"param[coin]", "100"}};
    EXPECT_EQ(outcome(post("/deal/checkValidDeal", line)), "ok");
    // The deal was for 100, so a line that claims 1000 is false and the answer names its sender.
    line["param[coin]"] = "1000";
    const auto named = [&] { return post("/deal/checkValidDeal", line).value("data"); };
    EXPECT_EQ(named(), (QVariantMap{{"id", seed::Viewer2}, {"idx", server.account(seed::Viewer2).idx}}));

    // The sender of the line is named, and never the payer whose deal it claims.
    line["param[fromUserId]"] = seed::Vip;
    line["param[coin]"] = "100";
    EXPECT_EQ(named().toMap()["id"], seed::Vip);
    line["param[dealIdx]"] = "999999";
    EXPECT_EQ(named().toMap()["id"], seed::Vip);
    // An unknown sender leaves nobody to name, and the answer has no data.
    line["param[fromUserId]"] = "nobody";
    EXPECT_FALSE(named().isValid());
}

TEST_F(Api, OnlyTheCasterAndManagersMayBanAndNeverAManager)
{
    const Fields ban{{"param[action]", "write"},
                     {"param[set][type]", "ban"},
                     {"param[set][mediaCode]", seed::FreeChannel},
                     {"param[set][toUserIdx]", server.account(seed::Viewer2).idx}};
    key = server.logIn(seed::Viewer);
    EXPECT_EQ(outcome(post("/user/block/", ban)), "fail");
    key = server.logIn(seed::Manager);
    EXPECT_EQ(outcome(post("/user/block/", ban)), "ok");
    key = server.logIn(seed::Viewer2);
    // The manager's ban takes effect at the door, not just in the answer.
    EXPECT_EQ(deal("watch", seed::FreeChannel), "block");

    // Nor is a manager put out or muted, not even by the caster.
    key = server.logIn(server.channel(seed::FreeChannel).casterId);
    // A copy, since `ban` is const and stays aimed at Viewer2.
    Fields manager = ban;
    manager["param[set][toUserIdx]"] = server.account(seed::Manager).idx;
    for (const char* type : {"ban", "mute5"}) {
        manager["param[set][type]"] = type;
        EXPECT_EQ(outcome(post("/user/block/", manager)), "fail") << type;
    }
    // Looks at the stored state as well, in case a refusal was answered but the ban still
    // recorded.
    EXPECT_FALSE(server.channel(seed::FreeChannel).banned.contains(server.account(seed::Manager).idx));
}

TEST_F(Api, AManagerIsValidFromAppointmentToDismissal)
{
    key = server.logIn(seed::Caster);
    const QString idx = server.account(seed::Viewer).idx;
    const auto check = [&] { return outcome(post("/media/checkValidManager", {{"param[userIdx]", idx}})); };
    // An appointment names the user under param[set], the dismissal under param[where].
    post("/user/manager/", {{"param[action]", "write"}, {"param[set][toUserIdx]", idx}});
    EXPECT_EQ(check(), "ok");
    post("/user/manager/", {{"param[action]", "remove"}, {"param[where][toUserIdx]", idx}});
    EXPECT_EQ(check(), "fail");
}

TEST_F(Api, ARecommendationCountsOnce)
{
    key = server.logIn(seed::Viewer);
    // Starts from zero, so the 1 read back at the end is this user's, with nothing added by the
    // refused second try.
    server.channel(seed::FreeChannel).recommendations = 0;
    EXPECT_EQ(deal("recom", seed::FreeChannel), "ok");
    EXPECT_EQ(deal("recom", seed::FreeChannel), "fail");
    EXPECT_EQ(post("/media/info", {{"param[mediaCode]", seed::FreeChannel}})["data"].toMap()["recom"], 1);
}

TEST_F(Api, AnswersCanBeDroppedOrSpoiled)
{
    key = server.logIn(seed::Viewer2);
    server.http().dropNext("dealLive");
    QTcpSocket socket; // Qt's HTTP client would send the request again
    socket.connectToHost(QHostAddress::LocalHost, server.http().apiListener().port());
    const QByteArray form =
        "param[action]=spon&param[coin]=1&param[mediaCode]=" + seed::FreeChannel.toUtf8() + "&sessKey=" + key.toUtf8();
    socket.write("POST /deal/live/ HTTP/1.1\r\nContent-Length: " + QByteArray::number(form.size()) + "\r\n\r\n" + form);
    ASSERT_EVENTUALLY(socket.state() == QAbstractSocket::UnconnectedState);
    EXPECT_EQ(socket.bytesAvailable(), 0);
    // The deal was carried out and only its answer lost: 300 less 1, although the socket received
    // no bytes.
    EXPECT_EQ(server.account(seed::Viewer2).hearts, 299);

    server.http().editNext("info", [](QVariant& answer) { setPath(answer, "data.nick", 5); });
    EXPECT_EQ(post("/user/info/")["data"].toMap()["nick"], 5);
    server.http().rawNext("probe", "<html>");
    // The rewrite is already in place for both requests, yet the raw text comes out untouched. The
    // second answer is replaced by its request's name, written as JSON.
    server.setRewrite([](const QString& name, QVariant& value) { value = name; });
    EXPECT_EQ(get(server.envUrl() + "env/"), "<html>");
    EXPECT_EQ(get(server.envUrl() + "env/"), "\"probe\"");
}

TEST_F(Api, VerificationNeedsTheNumberAndOpensAdultChannels)
{
    key = server.logIn(seed::Unverified);
    const QVariantMap sent = post("/auth/ownAuthPhone/", {{"param[action]", "send"},
                                                          {"param[name]", "홍길동"},
                                                          {"param[birthday]", "19900101"},
                                                          {"param[phone]", "01012345678"},
                                                          {"param[gender]", "M"},
                                                          {"param[phoneCarrier]", "SKT"}});
    Fields check{{"param[action]", "check"},
                 {"param[session]", sent["data"].toMap()["session"].toString()},
                 {"param[authKey]", "000000"}};
    // The wrong number must not use up the session, since the right one is tried with it next.
    EXPECT_EQ(outcome(post("/auth/ownAuthPhone/", check)), "fail");
    check["param[authKey]"] = seed::VerificationNumber;
    EXPECT_EQ(outcome(post("/auth/ownAuthPhone/", check)), "ok");
    EXPECT_EQ(deal("watch", seed::AdultChannel), "ok");
}

TEST_F(Api, AScriptedAnswerServesOneRequestOfItsName)
{
    key = server.logIn(seed::Viewer2);
    server.http().refuseNext("dealLive/spon", "no", {{"code", "scripted"}});
    // The refusal is scripted for "dealLive/spon", so a watch, also a dealLive, passes and leaves
    // it waiting.
    EXPECT_EQ(deal("watch", seed::FreeChannel), "ok");
    EXPECT_EQ(deal("spon", seed::FreeChannel, "1"), "scripted");

    Hold hold = server.http().holdNext("dealLive");
    QNetworkReply* reply = send(
        "/deal/live/",
        {{"sessKey", key}, {"param[action]", "spon"}, {"param[mediaCode]", seed::FreeChannel}, {"param[coin]", "7"}});
    ASSERT_EVENTUALLY(hold.arrived());
    // The held request has already been carried out, and just its answer is waiting: 300 less 7
    // makes 293. The scripted refusal before it took no heart.
    EXPECT_EQ(post("/user/info/")["data"].toMap()["coinHave"], 293);
    EXPECT_FALSE(reply->isFinished());
    hold.release();
    ASSERT_EVENTUALLY(reply->isFinished());
    // The refused and the held request both count.
    EXPECT_EQ(server.http().count("dealLive/spon"), 2);
}

TEST_F(Api, IsFrozenAndKilledApartFromTheEnvironmentServer)
{
    // Leaves a connection open, so that the freeze is tested on that one and on one opened
    // afterwards.
    post("/env/link/");
    server.freeze(Server::Api);
    QNetworkReply* onOldConnection = send("/env/link/", {});
    QNetworkReply* onNewConnection = send("/env/link/", {});
    EXPECT_EQ(get(server.envUrl() + "env/"), R"({"result":0})");
    // Still the first request; the two that were sent during the freeze are counted after the
    // resume, which makes 3.
    EXPECT_EQ(server.http().count("link"), 1);
    server.resume(Server::Api);
    ASSERT_EVENTUALLY(onOldConnection->isFinished() && onNewConnection->isFinished());
    EXPECT_EQ(server.http().count("link"), 3);

    server.kill(Server::Api);
    // A killed server gives no answer at all, which the fixture returns as an empty map.
    EXPECT_TRUE(post("/env/link/").isEmpty());
    server.resume(Server::Api);
    EXPECT_EQ(outcome(post("/env/link/")), "ok");
}

TEST_F(Api, AKilledServerKeepsItsPortFromOtherPrograms)
{
    server.kill(Server::Api);
    const quint16 port = QUrl(server.addresses().api).port();
    // Enough free ports, a few of them kept open at a time, to have gone round the whole range.
    std::deque<QTcpServer> others;
    for (int i = 0; i < 30000; ++i) {
        QTcpServer& other = others.emplace_back();
        // Port 0 lets the system choose a free port, as other programs do.
        ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
        ASSERT_NE(other.serverPort(), port);
        // Keeping up to 200 open makes the system go on to other ports and not hand out the same
        // few again.
        if (others.size() > 200)
            others.pop_front();
    }
    others.clear();
    server.resume(Server::Api);
    EXPECT_EQ(outcome(post("/env/link/")), "ok");
}

TEST_F(Api, EveryAddressThatItHandsOutCanBeFetched)
{
    const QVariantMap entry = server.records().listEntry(server.channel(seed::FreeChannel));
    QStringList pictures{entry["imgThumbnail"].toString() + "?param[width]=280&param[height]=210&rand=1",
                         entry["casterProfileURL"].toString()};
    for (const QVariant& banner : post("/env/banner/")["data"].toMap()["main"].toMap()["top"].toMap())
        pictures.append(banner.toMap()["urlImg"].toString());
    for (const char* name : {"400x272_0", "400x272_85_w", "400x272_10003", "heart_ranker1", "Signature_12_3"})
        pictures.append(server.addresses().api + "/pictures/stickers/" + name + ".png");
    for (const QString& url : pictures)
        EXPECT_FALSE(QImage::fromData(get(url)).isNull()) << qPrintable(url);

    const QString store = post("/env/link/")["data"].toMap()["storeCoin"].toString();
    // The shop page takes its session from the address and must show that user's nickname.
    EXPECT_TRUE(
        get(store + "?sessKey=" + server.logIn(seed::Viewer)).contains(server.account(seed::Viewer).nick.toUtf8()));
}

} // namespace
} // namespace pavilo::test
