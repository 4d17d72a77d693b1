/*
 * Checks what the picture item draws, by its status and by single pixels, against a small HTTP
 * server inside the test. The server shares the test's thread, so it answers only while the event
 * loop runs, which is why results are awaited. Each answer depends on the start of the request
 * line, and the request count shows whether a picture was fetched again.
 */
#include "Stage.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>

namespace pavilo::test {
namespace {

constexpr int ready = 1;
constexpr int broken = 3;

/// Serves a wide red picture for "/red.png?a=%20&b", never answers "/silent", and sends rubbish for anything else.
class Pictures : public Stage {
protected:
    Pictures()
    {
        // Without a port given, the system picks a free one; address() reads it back.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
        });
    }

    // The quotes are part of the result, so that it can be pasted into QML as a string literal.
    QByteArray address(const char* path) const
    {
        return "'http://127.0.0.1:" + QByteArray::number(server.serverPort()) + path + "'";
    }

    QTcpServer server;
    int requests = 0;

private:
    void answer(QTcpSocket& socket)
    {
        const QByteArray request = socket.readAll();
        ++requests;
        // The socket stays open, so the client goes on waiting. The request is already counted,
        // which lets a test see that it arrived.
        if (request.startsWith("GET /silent"))
            return;

        QBuffer body;
        body.setData("not a picture");
        // The space at the end closes the request target, so this matches only if "%20" and "&"
        // arrive exactly as written.
        if (request.startsWith("GET /red.png?a=%20&b ")) {
            QImage red(64, 36, QImage::Format_RGB32);
            red.fill(Qt::red);
            red.save(&body, "PNG");
        }
        // No length is sent, so the end of the connection marks the end of the body.
        // disconnectFromHost() still writes out what is pending.
        socket.write("HTTP/1.0 200 OK\r\n\r\n" + body.data());
        socket.disconnectFromHost();
    }
};

TEST_F(Pictures, RemotePictureFillsItsCircleAndIsFetchedOnce)
{
    show("Picture { objectName: 'picture'; width: 400; height: 400; circle: true; source: "
         + address("/red.png?a=%20&b") + "}");
    ASSERT_EVENTUALLY(get("picture", "status") == ready);
    // The circle's centre is (200, 200) and its radius 200. This point lies 188 from the centre,
    // inside; (30, 30) lies about 240 away, outside. Fitted whole, the 64 × 36 picture would be
    // 225 high and start at 87.5, so red at 12 shows that it is cropped to fill.
    EXPECT_EQ(colorAt("picture", {200, 12}), QColor(Qt::red));
    EXPECT_EQ(colorAt("picture", {30, 30}), QColor(Qt::white));
    EXPECT_EQ(requests, 1);
}

TEST_F(Pictures, FallbackStandsInForASilentOrBrokenPicture)
{
    // The stage fails a test on a QML warning, and the rubbish answer brings this one.
    expectedWarning = "Unsupported image format";
    // The black ground tells the white fallback from the window's own white.
    show("Rectangle { anchors.fill: parent; color: 'black' }"
         "Picture { objectName: 'picture'; width: 400; height: 400; radius: 20; source: "
         + address("/silent")
         + "; fallback: 'qrc:/assets/icons/heart_filled.svg'; property url next: " + address("/rubbish") + "}");
    ASSERT_EVENTUALLY(requests == 1);
    EXPECT_EVENTUALLY(colorAt("picture", {200, 200}) == QColor(Qt::white));

    find("picture")->setProperty("source", get("picture", "next"));
    ASSERT_EVENTUALLY(get("picture", "status") == broken);
    EXPECT_EQ(colorAt("picture", {200, 200}), QColor(Qt::white));
}

TEST_F(Pictures, ArtworkKeepsItsProportionsWhenOnlyItsHeightIsGiven)
{
    show("Picture { objectName: 'picture'; height: 90; autoWidth: true; source: 'qrc:/assets/icons/back.svg' }");
    EXPECT_EVENTUALLY(get("picture", "width") == 90);
}

} // namespace
} // namespace pavilo::test
