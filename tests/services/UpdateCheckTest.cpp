/*
 * Checks how version numbers compare and what the client does at start-up when an update is due or
 * the environment request fails. The start-up tests launch a fresh client for each case against
 * one server, answer its messages by confirming or cancelling, and then look at the exits and
 * opened pages that the fake device has recorded.
 */
#include "services/UpdateCheck.h"
#include "model/GlobalVars.h"
#include "shell/LocalStore.h"
#include "support/TestClient.h"

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

TEST(UpdateCheck, ComparesVersionsByNumber)
{
    // As text, 1.0.10 would sort before 1.0.9; by number, 10 is above 9.
    EXPECT_TRUE(UpdateCheck::isNewer(u"1.0.10"_s, u"1.0.9"_s));
    EXPECT_TRUE(UpdateCheck::isNewer(u"2"_s, u"1.9.9"_s));
    EXPECT_TRUE(UpdateCheck::isNewer(u"1.0.0.1"_s, u"1.0.0"_s));
    EXPECT_FALSE(UpdateCheck::isNewer(u"1.0.9"_s, u"1.0.10"_s));
    // A missing part counts as zero, so the longer 1.0.0 is no newer than 1.0.
    EXPECT_FALSE(UpdateCheck::isNewer(u"1.0.0"_s, u"1.0"_s));
    EXPECT_FALSE(UpdateCheck::isNewer({}, u"1.0"_s));
}

TEST(UpdateCheck, ANewerVersionEndsTheClientEitherWay)
{
    DevServer server;
    server.state().environment = {{"version", "1.0.10"}, {"linkUpdate", "https://store.example/pavilo"}};
    for (const char* answer : {"update", "later", "update without a browser"}) {
        SCOPED_TRACE(answer);
        // The string_view literal makes this compare the text; two char pointers would be compared
        // by address.
        const bool update = answer != "later"sv;
        TestClient client(server);
        client.fake.device.hasBrowser = answer != "update without a browser"sv;
        client.launch();
        client.awaitMessage(u"프로그램 업데이트가 있습니다. \n업데이트 후 사용 가능합니다."_s);
        if (!update) {
            // Cancelling does not lead into the client: a second message follows, and confirming
            // that one exits.
            client.cancel();
            EXPECT_EQ(client.message(), u"업데이트후 사용 가능합니다."_s);
        }
        if (!client.fake.device.hasBrowser) {
            // With no browser, the first confirmation brings up another message instead of an
            // exit; the confirmation after this block ends the client.
            client.confirm();
            client.awaitMessage(u"페이지를 열 수 없습니다."_s);
            EXPECT_EQ(client.fake.device.exits, 0);
        }
        client.confirm();
        EXPECT_EQ(client.fake.device.exits, 1);
        // Size and value: the bool gives a list of one URL for "update" and an empty list for the
        // other two.
        EXPECT_EQ(client.fake.device.openedUrls, QList<QUrl>(answer == "update"sv, u"https://store.example/pavilo"_s));
    }
    EXPECT_EQ(server.http().requests().size(), 3) << "start-up went on";
}

TEST(UpdateCheck, EveryFailureHasItsMessage)
{
    // A body that is not JSON, or whose data has the wrong type, leaves the client running after
    // the message. The refusal, the odd successYN and the 503 end it.
    const struct {
        QByteArray body;
        int status;
        QString message;
        int exits;
    } cases[] = {
        {R"({"successYN":"N","message":"점검"})", 200, u"점검"_s, 1},
        {R"({"successYN":7})", 200, u"인터넷이 연결되어 있지 않습니다."_s, 1},
        {"<html>", 200, u"서버가 응답하지 않습니다."_s, 0},
        {R"({"successYN":"Y","data":7})", 200, u"서버가 응답하지 않습니다."_s, 0},
        {"", 503, u"서버와의 연결 상태가 좋지 않습니다."_s, 1},
    };
    DevServer server;
    for (const auto& c : cases) {
        TestClient client(server);
        // Has to be in place before launch(), which sends the request that it answers.
        server.http().rawNext(u"env"_s, c.body, c.status);
        client.launch();
        client.awaitMessage(c.message);
        client.confirm();
        EXPECT_EQ(client.fake.device.exits, c.exits) << c.message.toStdString();
        EXPECT_FALSE(client.services().vars.mainComp);
    }
}

} // namespace
