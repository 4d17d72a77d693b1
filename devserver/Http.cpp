/*
 * Cuts HTTP requests out of a device's buffer and turns responses into bytes. Reading consumes
 * nothing until the head and the whole body are there, so it can simply be tried again when more
 * data arrives, and repeated to get several requests that came together.
 */
#include "devserver/Http.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

namespace {

// Not QUrlQuery: in a form "+" is a blank, so Base64 that was not escaped must arrive broken.
void readForm(QByteArray form, Request& request)
{
    // The plus signs go before the percent decoding, so "a+b%2Bc" becomes "a b+c".
    for (const QByteArray& pair : form.replace('+', ' ').split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" divides, so "a=b=c" is the field "a" with the value "b=c". A pair
        // without one is a name with an empty value.
        const qsizetype equals = pair.contains('=') ? pair.indexOf('=') : pair.size();
        const QString name = QUrl::fromPercentEncoding(pair.left(equals));
        // A repeated name is listed each time here, while the map below keeps its last value.
        request.fieldNames.append(name);
        request.fields.insert(name, QUrl::fromPercentEncoding(pair.mid(equals + 1)));
    }
}

} // namespace

QString Request::param(const char* name, const char* member) const
{
    QString key = u"param[%1]"_s.arg(QLatin1StringView(name));
    if (member)
        key += u"[%1]"_s.arg(QLatin1StringView(member));
    return fields.value(key);
}

QByteArray Response::toBytes() const
{
    // The connection stays open after an answer, so the client relies on the length, counted in
    // bytes, to find the end of the body.
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\nContent-Type: " + type
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

std::optional<Request> readRequest(QIODevice& device)
{
    // Nine digits at most always fit an int. Without the header the capture is empty and the
    // length is 0.
    static const QRegularExpression contentLength(uR"(\ncontent-length:\s*(\d{1,9}))"_s,
                                                  QRegularExpression::CaseInsensitiveOption);
    const QByteArray received = device.peek(device.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const QByteArray head = received.left(headEnd + 4);
    const int length = contentLength.match(QString::fromLatin1(head)).captured(1).toInt();
    if (received.size() < head.size() + length)
        return std::nullopt;

    device.skip(head.size());
    const QByteArrayList words = head.split(' ');
    const QByteArrayList target = words.value(1).split('?');
    Request request{
        .method = words.first(), .path = QUrl::fromPercentEncoding(target.first()), .body = device.read(length)};
    readForm(request.method == "POST" ? request.body : target.value(1), request);
    return request;
}

} // namespace pavilo::devserver
