/*
 * Checks how the HTTP client encodes a form, follows a redirect and treats an answer that stops
 * short, against a bare TCP server that sends fixed bytes and records what it was asked. The
 * callback given by post() fills in response, so a test waits for it before it reads the result.
 */
#include "services/HttpClient.h"
#include "devserver/Http.h"
#include "services/Fields.h"
#include "support/FakeClock.h"
#include "support/Wait.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

/// Gives every request the same bytes, or none.
struct Peer {
    explicit Peer(const QHostAddress& address = QHostAddress::LocalHost)
    {
        // No port is given, so the system picks a free one and url() asks the server for it. Two
        // peers can therefore run side by side.
        server.listen(address);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] {
                // The bytes may come in several pieces; the answer goes out once readRequest()
                // yields a request.
                if (const auto request = devserver::readRequest(*socket)) {
                    requests.append(*request);
                    socket->write(answer);
                }
            });
        });
    }

    QUrl url() const { return u"http://%1:%2/"_s.arg(server.serverAddress().toString()).arg(server.serverPort()); }

    QByteArray answer = devserver::Response{.body = "fine"}.toBytes();
    QList<devserver::Request> requests;
    QTcpServer server;
};

class Http : public testing::Test {
protected:
    void post(const Peer& peer, const Fields& fields)
    {
        // A response left from an earlier pass would end the next wait at once.
        response.reset();
        http.post(peer.url(), fields.encoded(), &http, [this](const auto& result) { response = result; });
    }

    FakeClock clock;
    HttpClient http{clock};
    std::optional<HttpClient::Response> response;
};

TEST_F(Http, FormValuesAreFullyEncoded)
{
    Peer peer;
    post(peer, Fields().add("param[pw]", u"a+b/c== &가"_s).add("n", -3));
    ASSERT_EVENTUALLY(response);
    // Names are escaped as well as values. The plus becomes %2B, since a bare one stands for a
    // space in a form, and the Korean letter goes out as its three UTF-8 bytes.
    EXPECT_EQ(peer.requests[0].body, "param%5Bpw%5D=a%2Bb%2Fc%3D%3D%20%26%EA%B0%80&n=-3"_ba);
}

TEST_F(Http, ARedirectCarriesTheFormOnlyWithinItsHost)
{
    // The origin listens on 127.0.0.1. The first target differs from it by port alone and gets the
    // form; the second is another host, so it gets nothing and the client reports a fault.
    for (const auto& [host, followed] : {std::pair(u"127.0.0.1"_s, true), {u"127.0.0.2"_s, false}}) {
        Peer target{QHostAddress(host)};
        Peer origin;
        // A 307 keeps the method and the body, so following it means sending the form again.
        origin.answer = "HTTP/1.1 307 Moved\r\nContent-Length: 0\r\nLocation: " + target.url().toEncoded() + "\r\n\r\n";
        post(origin, Fields().add("sessKey", u"secret"_s));
        ASSERT_EVENTUALLY(response);
        EXPECT_EQ(response->fault, !followed);
        EXPECT_EQ(target.requests.size(), followed ? 1 : 0);
    }
}

TEST_F(Http, AnAnswerThatNeverEndsIsAFault)
{
    Peer peer;
    // Promises 100 bytes and sends one, so the answer stays incomplete.
    peer.answer = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{";
    post(peer, {});
    // The deadline must expire with the request under way, not before it has gone out.
    ASSERT_EVENTUALLY(!peer.requests.isEmpty());
    clock.expireDeadlines();
    ASSERT_EVENTUALLY(response);
    EXPECT_TRUE(response->fault);
}

} // namespace
