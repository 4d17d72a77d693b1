#pragma once

#include "player/SoftwareVideoOutput.h"

#include <QObject>
#include <QPointer>

#include <atomic>

class QQuickWindow;

namespace pavilo::bench {

/// Tells what has really reached the screen: a thing counts once a frame that holds it has been swapped in. It watches
/// the video as the software renderer draws it, which is the only way that the measured clients draw.
/// Reports the events "row" and "picture" for the first of each, and "flash" on demand.
class FrameWatch : public QObject {
public:
    /// \a rowShown is asked while the scene is being handed to the renderer.
    FrameWatch(QQuickWindow& window, std::function<bool()> rowShown);

    void watch(SoftwareVideoOutput* video) { m_video = video; }
    void reportFlashes() { m_reportsFlashes = true; }

    int framesDrawn() const { return m_frames; }
    /// Different pictures of the video.
    int picturesShown() const { return m_pictures; }

private:
    // These two run on the render thread; the first while the UI thread waits.
    void noteScene();
    void frameSwapped();

    QQuickWindow& m_window;
    std::function<bool()> m_rowShown;
    QPointer<SoftwareVideoOutput> m_video;
    bool m_reportsFlashes = false;
    std::atomic<int> m_frames = 0;
    std::atomic<int> m_pictures = 0;

    struct Scene {
        bool hasRow = false;
        qint64 pictureTime = -1;
        bool flashing = false;
    };
    Scene m_drawing;
    Scene m_shown;
};

} // namespace pavilo::bench
