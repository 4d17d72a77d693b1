/*
 * Fetches a picture over the network, scales it while decoding and cuts its corners. A request
 * creates a Response, whose constructor starts the fetch; the end of the reply leads through
 * finish() to decode() and from there to cutRounded(). finish() emits finished() on success and
 * failure alike, and the engine then tells the two apart by the error string.
 */
#include "skin/RoundedPictureProvider.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QThreadStorage>

namespace pavilo {
namespace {

// Responses live on the engine's picture-loading thread, which keeps fetching and decoding off the UI thread.
QNetworkAccessManager& threadNetwork()
{
    // A network manager may be used only in the thread it belongs to, so each thread gets its own,
    // which the storage deletes when that thread ends.
    static QThreadStorage<QNetworkAccessManager*> managers;
    if (!managers.hasLocalData())
        managers.setLocalData(new QNetworkAccessManager);
    return *managers.localData();
}

QImage cutRounded(const QImage& picture, QSize size, qreal radiusFraction)
{
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);

    const qreal radius = radiusFraction * std::min(size.width(), size.height());
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture);
    // Centres the picture, so the overhang is cropped evenly: 200x100 in a 100x100 result starts
    // at x = -50 and loses 50 pixels on either side.
    painter.setBrushOrigin((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2);
    painter.drawRoundedRect(result.rect(), radius, radius);
    return result;
}

class Response : public QQuickImageResponse {
public:
    Response(const QUrl& url, QSize size, qreal radiusFraction)
        : m_size(size)
        , m_radiusFraction(radiusFraction)
    {
        QNetworkRequest request(url);
        request.setTransferTimeout();
        m_reply = threadNetwork().get(request);
        // The reply would otherwise belong to the manager and last as long as the thread.
        m_reply->setParent(this);
        // Queued, because an abort finishes the reply from inside the loader's own bookkeeping.
        connect(m_reply, &QNetworkReply::finished, this, &Response::finish, Qt::QueuedConnection);
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

    QString errorString() const override { return m_error; }

    // The loading thread may end before the queued finish arrives, and only deletions survive its end.
    void cancel() override
    {
        m_reply->abort();
        deleteLater();
    }

private:
    void finish()
    {
        if (m_reply->error() == QNetworkReply::NoError)
            decode();
        else
            m_error = m_reply->errorString();
        emit finished();
    }

    void decode();

    QSize m_size;
    qreal m_radiusFraction;
    QNetworkReply* m_reply;
    QImage m_image;
    QString m_error;
};

void Response::decode()
{
    QBuffer bytes;
    bytes.setData(m_reply->readAll());
    QImageReader reader(&bytes);
    const QSize size = m_size.isEmpty() ? reader.size() : m_size;
    // The picture covers the target and keeps its proportions: 400x200 for a 100x100 request is
    // decoded to 200x100.
    reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatioByExpanding));

    const QImage picture = reader.read();
    if (picture.isNull())
        m_error = reader.errorString();
    else
        m_image = cutRounded(picture, size, m_radiusFraction);
}

} // namespace

QQuickImageResponse* RoundedPictureProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    // The section has no end, so further slashes stay part of the address.
    const QUrl url(QUrl::fromPercentEncoding(id.section(u'/', 1).toUtf8()));
    return new Response(url, requestedSize, id.section(u'/', 0, 0).toDouble());
}

} // namespace pavilo
