#include "media/Camera.h"

#include "media/PictureConverter.h"
#include "media/Worker.h"

namespace pavilo::media {

namespace {

constexpr size_t framesInFlight = 8;
// A short delay is made up for, to keep the frame rate; after a long one the missed frames are let go.
constexpr int longestCatchUp = 4;

} // namespace

Camera::Camera(std::unique_ptr<PictureSource> source)
    : m_source(std::move(source))
    , m_frames(framesInFlight, [this](const QVideoFrame& frame) { emit captured(frame); })
{
}

Camera::~Camera()
{
    close();
}

void Camera::open(const CaptureMode& mode)
{
    if (isOpen() && mode == m_mode)
        return;
    close();
    if (mode.size.isEmpty() || mode.fps <= 0)
        return;

    m_mode = mode;
    // Ticks count from the system clock's zero, so the frames of the next camera fall on the same beat.
    m_firstTick = m_nextTick = countIn(systemTime(), mode.fps) + 1;
    m_source->open(mode.turn == CaptureMode::Turn::None ? mode.size : mode.size.transposed(), mode.fps);
    m_worker = std::make_unique<Worker>("camera", [this] { return capture(); });
}

void Camera::close()
{
    if (!isOpen())
        return;
    m_worker.reset();
    m_source->close();
    m_frames.clear();
}

Time Camera::capture()
{
    const long long tick = countIn(systemTime(), m_mode.fps);
    if (tick - m_nextTick > longestCatchUp)
        m_nextTick = tick;

    if (tick >= m_nextTick) {
        QVideoFrame frame = m_source->read(durationOf(m_nextTick - m_firstTick, m_mode.fps));
        if (frame.isValid() && m_mode.turn != CaptureMode::Turn::None)
            frame = turnedPicture(frame, m_mode.turn == CaptureMode::Turn::Clockwise);
        if (frame.isValid()) {
            frame.setStartTime(durationOf(m_nextTick, m_mode.fps).count());
            m_frames.post(std::move(frame));
        }
        ++m_nextTick;
    }
    return durationOf(m_nextTick, m_mode.fps) - systemTime();
}

} // namespace pavilo::media
