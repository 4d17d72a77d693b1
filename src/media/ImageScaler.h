#pragma once

#include "media/Handover.h"
#include "media/Picture.h"
#include "media/Scaling.h"
#include "media/Time.h"

#include <QImage>

namespace pavilo::media {

class ImagePool;
class Worker;

/// Turns pictures into images of the size that they are drawn at, on a worker of its own, for screens that cannot draw
/// our pictures as they are. Only the newest picture waits: one that is overtaken before the worker reaches it is never
/// converted, and an image that nobody has taken when the next is ready is dropped.
class ImageScaler : public QObject {
    Q_OBJECT

public:
    ImageScaler();
    ~ImageScaler() override;

    /// The size to draw at, in pixels. The picture that stands is scaled anew to it.
    void setSize(QSize size);
    /// An invalid picture clears the image.
    void show(const Picture& picture);

    /// The newest image; null without a picture or a size.
    const QImage& image() const { return m_image.image; }
    /// The start time of the picture that the image shows.
    qint64 imageTime() const { return m_image.time; }

signals:
    void imageChanged();

private:
    struct Job {
        Picture picture;
        QSize size;
        unsigned epoch = 0;
    };
    struct Scaled {
        QImage image;
        qint64 time = 0;
        unsigned epoch = 0;
    };

    void request();
    Time step();
    SwsContext* scalerFor(const AVFrame& source, QSize size);
    void receive(const Scaled& scaled);

    // The user interface's side.
    Picture m_picture;
    QSize m_size;
    unsigned m_epoch = 0; ///< counts changes of size, and clearing
    Scaled m_image;

    std::mutex m_mutex;
    std::optional<Job> m_job;

    // The worker's side.
    Scaling m_scaling;
    std::shared_ptr<ImagePool> m_pool;

    Handover<Scaled> m_images;
    std::unique_ptr<Worker> m_worker;
};

} // namespace pavilo::media
