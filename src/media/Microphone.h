#pragma once

#include "media/CaptureSource.h"
#include "media/Handover.h"

#include <QObject>

#include <memory>

namespace pavilo::media {

class Worker;

/// Delivers a source's sound in SoundSource::format.
class Microphone : public QObject {
    Q_OBJECT

public:
    explicit Microphone(std::unique_ptr<SoundSource> source);
    ~Microphone() override;

    void open();
    void close();
    bool isOpen() const { return m_worker != nullptr; }

signals:
    /// The sound's time is the systemTime() of its capture.
    void captured(const pavilo::media::Sound& sound);

private:
    Time capture(Time elapsed);

    std::unique_ptr<SoundSource> m_source;
    qsizetype m_samplesAsked = 0;
    Handover<Sound> m_sounds;
    std::unique_ptr<Worker> m_worker;
};

} // namespace pavilo::media
