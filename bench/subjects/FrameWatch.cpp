#include "bench/subjects/FrameWatch.h"

#include "bench/subjects/Remote.h"
#include "media/Picture.h"

#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace pavilo::bench {

FrameWatch::FrameWatch(QQuickWindow& window, std::function<bool()> rowShown)
    : m_window(window)
    , m_rowShown(std::move(rowShown))
{
    connect(&window, &QQuickWindow::afterSynchronizing, this, &FrameWatch::noteScene, Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameWatch::frameSwapped, Qt::DirectConnection);
}

void FrameWatch::noteScene()
{
    m_drawing.hasRow = m_drawing.hasRow || m_rowShown();
    const QVideoFrame picture = m_video ? m_video->videoFrame() : QVideoFrame();
    if (!picture.isValid())
        return;
    m_drawing.pictureTime = picture.startTime();
    if (m_reportsFlashes) {
        const media::MappedPicture mapped(picture, QVideoFrame::ReadOnly);
        m_drawing.flashing = mapped && mapped.planes[0][0] > 128;
    }
}

void FrameWatch::frameSwapped()
{
    ++m_frames;
    if (m_drawing.hasRow && !m_shown.hasRow)
        remote::report(u"row"_s);
    if (m_drawing.pictureTime != m_shown.pictureTime && ++m_pictures == 1)
        remote::report(u"picture"_s, {{u"width"_s, m_window.width()}, {u"height"_s, m_window.height()}});
    if (m_drawing.flashing && !m_shown.flashing)
        remote::report(u"flash"_s);
    m_shown = m_drawing;
}

} // namespace pavilo::bench
