/*
 * Plays a media file as a camera or a microphone, with LoopingFile supplying decoded frames.
 * Pictures follow the elapsed time passed to read(), while sound follows the number of samples
 * asked for. Each source opens its own LoopingFile, and close() drops it along with whatever was
 * decoded ahead.
 */
#include "media/FileSources.h"

#include "media/LoopingFile.h"
#include "media/PictureConverter.h"
#include "media/Resampler.h"

namespace pavilo::media {

namespace {

class FilePictures : public PictureSource {
public:
    explicit FilePictures(QString path)
        : m_path(std::move(path))
    {
    }

    void open(QSize size, int) override
    {
        m_size = size;
        m_file.emplace(m_path, AVMEDIA_TYPE_VIDEO);
    }

    QVideoFrame read(Time elapsed) override
    {
        // A file that decodes too slowly falls behind rather than holding the camera up.
        constexpr int mostFramesSkipped = 8;
        if (!m_next)
            m_next = m_file->next();
        // m_next is the first frame not yet due. With frames at 0, 40, 80 and 120 and 90 elapsed,
        // the loop leaves 80 in m_current and 120 in m_next.
        for (int i = 0; i < mostFramesSkipped && m_next && Time(m_next->pts) <= elapsed; ++i)
            m_current = std::exchange(m_next, m_file->next());
        return m_current ? m_converter.fill(*m_current, m_size) : QVideoFrame();
    }

    void close() override
    {
        m_current.reset();
        m_next.reset();
        m_file.reset();
    }

private:
    QString m_path;
    QSize m_size;
    std::optional<LoopingFile> m_file;
    FramePtr m_current;
    FramePtr m_next;
    PictureConverter m_converter;
};

class FileSound : public SoundSource {
public:
    explicit FileSound(QString path)
        : m_path(std::move(path))
    {
    }

    Samples read(qsizetype due) override
    {
        if (!m_file)
            m_file.emplace(m_path, AVMEDIA_TYPE_AUDIO);
        // A frame rarely holds just the amount due, so the surplus stays in m_decoded for the next
        // call. If nothing more can be had, the loop ends and the result is shorter than asked.
        while (m_decoded.size() < due) {
            const FramePtr frame = m_file->next();
            const Samples more = frame ? m_resampler.convert(*frame) : Samples();
            if (more.isEmpty())
                break;
            m_decoded += more;
        }
        const Samples samples = m_decoded.mid(0, due);
        m_decoded.remove(0, samples.size());
        return samples;
    }

    void close() override
    {
        m_file.reset();
        m_decoded.clear();
    }

private:
    QString m_path;
    std::optional<LoopingFile> m_file;
    Resampler m_resampler{format};
    Samples m_decoded;
};

} // namespace

bool fileHasPicture(const QString& path)
{
    // Decodes one frame as proof, so a file whose stream is listed but cannot be decoded does not
    // count.
    return LoopingFile(path, AVMEDIA_TYPE_VIDEO).next() != nullptr;
}

bool fileHasSound(const QString& path)
{
    return LoopingFile(path, AVMEDIA_TYPE_AUDIO).next() != nullptr;
}

std::unique_ptr<PictureSource> filePictureSource(const QString& path)
{
    return std::make_unique<FilePictures>(path);
}

std::unique_ptr<SoundSource> fileSoundSource(const QString& path)
{
    return std::make_unique<FileSound>(path);
}

} // namespace pavilo::media
