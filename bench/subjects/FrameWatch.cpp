/*
 * Works in two steps for each frame: noteScene() records what is handed to the renderer, and
 * frameSwapped() compares that with the scene last shown, then counts and reports what is new.
 */
#include "bench/subjects/FrameWatch.h"

#include "bench/subjects/Remote.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

using namespace Qt::StringLiterals;

namespace pavilo::bench {

FrameWatch::FrameWatch(QQuickWindow& window, std::function<bool()> rowShown)
    : m_window(window)
    , m_rowShown(std::move(rowShown))
{
    // Direct, so that the scene is read while the UI thread stands still.
    connect(&window, &QQuickWindow::afterSynchronizing, this, &FrameWatch::noteScene, Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameWatch::frameSwapped, Qt::DirectConnection);
}

void FrameWatch::noteScene()
{
    // The flag stays set once a row was seen, so "row" is reported once.
    m_drawing.hasRow = m_drawing.hasRow || m_rowShown();
    if (!m_video || m_video->image().isNull())
        return;
    m_drawing.pictureTime = m_video->imageTime();
    if (m_reportsFlashes)
        m_drawing.flashing = qGray(m_video->image().pixel(0, 0)) > 128;
}

void FrameWatch::frameSwapped()
{
    ++m_frames;
    if (m_drawing.hasRow && !m_shown.hasRow)
        remote::report(u"row"_s);
    // Every change of picture time is counted, but only the first is reported.
    if (m_drawing.pictureTime != m_shown.pictureTime && ++m_pictures == 1) {
        const bool isSoftware = m_window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        remote::report(u"picture"_s,
                       {{u"width"_s, m_window.width()}, {u"height"_s, m_window.height()}, {u"software"_s, isSoftware}});
    }
    if (m_drawing.flashing && !m_shown.flashing)
        remote::report(u"flash"_s);
    m_shown = m_drawing;
}

} // namespace pavilo::bench
