#pragma once

#include "media/CaptureSource.h"
#include "media/Handover.h"

#include <QObject>
#include <QVideoFrame>

#include <memory>

namespace pavilo::media {

class Worker;

struct CaptureMode {
    /// A phone's sensor lies along its long side, so an upright phone delivers the scene on its side.
    enum class Turn { None, Clockwise, Anticlockwise };

    QSize size;
    int fps = 0;
    Turn turn = Turn::None;

    bool operator==(const CaptureMode&) const = default;
};

/// Delivers a source's pictures in exactly the size and at exactly the rate asked for.
class Camera : public QObject {
    Q_OBJECT

public:
    explicit Camera(std::unique_ptr<PictureSource> source);
    ~Camera() override;

    /// Starts capturing, or changes the mode.
    void open(const CaptureMode& mode);
    void close();
    bool isOpen() const { return m_worker != nullptr; }

signals:
    /// The frame's start time is the systemTime() of its capture.
    void captured(const QVideoFrame& frame);

private:
    Time capture();

    std::unique_ptr<PictureSource> m_source;
    CaptureMode m_mode;
    long long m_firstTick = 0;
    long long m_nextTick = 0;
    Handover<QVideoFrame> m_frames;
    std::unique_ptr<Worker> m_worker;
};

} // namespace pavilo::media
