/*
 * Brings frames of other formats, sizes and colour matrices into the one picture format. The
 * fill() functions end in the one for an AVFrame, which crops the middle and hands it to the
 * private convert(). That one uses a fitting frame as it is or sends it through rescale(), then
 * copies the planes, adjusting BT.709 colours on the way. turnedPicture() stands apart and works
 * on pictures already in that format.
 */
#include "media/PictureConverter.h"

#include "media/Picture.h"

#include <algorithm>
#include <vector>

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace pavilo::media {

namespace {

// Half-size colour planes need even sides.
QSize evenSize(QSize size)
{
    // Clearing the lowest bit turns 641 into 640, and 1 into 0, which convert() then rejects as
    // empty.
    return {size.width() & ~1, size.height() & ~1};
}

void copyPlanes(const AVFrame& source, const MappedPicture& target, QSize size)
{
    for (int plane = 0; plane < 3; ++plane) {
        const QSize part = plane ? size / 2 : size;
        av_image_copy_plane(target.planes[plane], target.strides[plane], source.data[plane], source.linesize[plane],
                            part.width(), part.height());
    }
}

// The two row functions keep to 16 bits and free of branches, so that the compiler vectorises them.
// Their factors are the BT.709 to BT.601 matrix in 128ths.
void convertColourRow(const uchar* __restrict cb, const uchar* __restrict cr, uchar* __restrict cbOut,
                      uchar* __restrict crOut, short* __restrict lumaShift, int width)
{
    // Adding 64 before the shift by 7 rounds to the nearest. For cb 200 and cr 100, blue is 72 and
    // red is -28: cbOut is (9144 + 392 + 64) / 128 + 128 = 203, crOut is 95 and the luma shift is
    // 2. The shift is written twice because one colour sample spans two luma columns.
    for (int x = 0; x < width; ++x) {
        const auto blue = short(cb[x] - 128);
        const auto red = short(cr[x] - 128);
        cbOut[x] = uchar(std::clamp<short>(short(short(127 * blue - 14 * red + 64) >> 7) + 128, 0, 255));
        crOut[x] = uchar(std::clamp<short>(short(short(126 * red - 9 * blue + 64) >> 7) + 128, 0, 255));
        lumaShift[2 * x] = lumaShift[2 * x + 1] = short(short(13 * blue + 25 * red + 64) >> 7);
    }
}

void convertLumaRow(const uchar* __restrict luma, const short* __restrict shift, uchar* __restrict out, int width)
{
    for (int x = 0; x < width; ++x)
        out[x] = uchar(std::clamp<short>(short(luma[x] + shift[x]), 0, 255));
}

void copyPlanesFromBt709(const AVFrame& source, const MappedPicture& target, QSize size)
{
    const auto in = [&](int plane, qsizetype y) { return source.data[plane] + y * source.linesize[plane]; };
    const auto out = [&](int plane, qsizetype y) { return target.planes[plane] + y * target.strides[plane]; };
    // One shift per luma column, made from a colour row and used for both luma rows that it
    // covers.
    std::vector<short> shift(size.width());
    for (int y = 0; y < size.height() / 2; ++y) {
        convertColourRow(in(1, y), in(2, y), out(1, y), out(2, y), shift.data(), size.width() / 2);
        for (const int row : {2 * y, 2 * y + 1})
            convertLumaRow(in(0, row), shift.data(), out(0, row), size.width());
    }
}

} // namespace

QVideoFrame PictureConverter::convert(const AVFrame& source)
{
    return convert(source, evenSize({source.width, source.height}));
}

QVideoFrame PictureConverter::fill(const AVFrame& source, QSize size)
{
    const QSize whole(source.width, source.height);
    // For a 1920x1080 source and a size of 480x480, 1080x1080 is kept, with 420 cut off at the
    // left and at the right. The margin is even so that the crop begins on a whole colour sample.
    const QSize kept = evenSize(size.scaled(whole, Qt::KeepAspectRatio));
    const QSize margin = evenSize((whole - kept) / 2);

    const FramePtr middle(av_frame_alloc());
    // Carries over the colour space and range, which convert() looks at. The planes are merely
    // pointed at, so source must outlive middle.
    av_frame_copy_props(middle.get(), &source);
    std::ranges::copy(source.data, middle->data);
    std::ranges::copy(source.linesize, middle->linesize);
    middle->format = source.format;
    middle->width = source.width;
    middle->height = source.height;
    middle->crop_left = margin.width();
    middle->crop_top = margin.height();
    middle->crop_right = whole.width() - kept.width() - margin.width();
    middle->crop_bottom = whole.height() - kept.height() - margin.height();
    // Without the flag, FFmpeg may move the left edge to keep the data pointers aligned.
    if (av_frame_apply_cropping(middle.get(), AV_FRAME_CROP_UNALIGNED) < 0)
        return {};
    return convert(*middle, evenSize(size));
}

QVideoFrame PictureConverter::fill(const QVideoFrame& source, QSize size)
{
    if (!source.isValid())
        return {};
    const FramePtr view(av_frame_alloc());
    view->format = pixelFormatOf(source);
    if (view->format == AV_PIX_FMT_NONE)
        return fill(source.toImage(), size);

    // The mapping must last until fill() has read the planes.
    const MappedPicture mapped(source, QVideoFrame::ReadOnly);
    mapped.lendTo(*view);
    return mapped ? fill(*view, size) : QVideoFrame();
}

QVideoFrame PictureConverter::fill(const QImage& source, QSize size)
{
    if (source.isNull())
        return {};
    // RGB32 is a 32-bit word in the machine's byte order in Qt and FFmpeg alike. image must live
    // until fill() returns, as view merely points into it.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const FramePtr view(av_frame_alloc());
    view->format = AV_PIX_FMT_RGB32;
    view->width = image.width();
    view->height = image.height();
    view->data[0] = const_cast<uchar*>(image.constBits());
    view->linesize[0] = int(image.bytesPerLine());
    return fill(*view, size);
}

QVideoFrame PictureConverter::convert(const AVFrame& source, QSize size)
{
    if (size.isEmpty())
        return {};
    // Such a frame needs no scaler. A source of 641x361 still fits 640x360: the odd column and row
    // are left out in copying.
    const bool fits = source.format == AV_PIX_FMT_YUV420P && source.color_range != AVCOL_RANGE_JPEG
                      && evenSize({source.width, source.height}) == size;
    // rescale() does not carry the colour space over, so the test below asks source, not planar.
    const AVFrame* planar = fits ? &source : rescale(source, size);
    const QVideoFrame picture = makePicture(size);
    const MappedPicture target(picture, QVideoFrame::WriteOnly);
    if (!planar || !target)
        return {};

    // A stream that names no colour space is BT.601, as encoders write by default.
    if (source.colorspace == AVCOL_SPC_BT709)
        copyPlanesFromBt709(*planar, target, size);
    else
        copyPlanes(*planar, target, size);
    return picture;
}

const AVFrame* PictureConverter::rescale(const AVFrame& source, QSize size)
{
    // The buffer is kept while the size stays the same, so a result holds until the next call. The
    // look at data[0] catches an earlier allocation that failed after the size had been set.
    if (QSize(m_scaled->width, m_scaled->height) != size || !m_scaled->data[0]) {
        av_frame_unref(m_scaled.get());
        m_scaled->format = AV_PIX_FMT_YUV420P;
        m_scaled->width = size.width();
        m_scaled->height = size.height();
        if (av_frame_get_buffer(m_scaled.get(), 0) < 0)
            return nullptr;
    }

    // The scaler learns the range from the pixel format.
    auto format = AVPixelFormat(source.format);
    if (format == AV_PIX_FMT_YUV420P && source.color_range == AVCOL_RANGE_JPEG)
        format = AV_PIX_FMT_YUVJ420P;
    SwsContext* scaler =
        m_scaling.context({source.width, source.height, format, size, AV_PIX_FMT_YUV420P, SWS_BILINEAR});
    if (!scaler)
        return nullptr;
    sws_scale(scaler, source.data, source.linesize, 0, source.height, m_scaled->data, m_scaled->linesize);
    return m_scaled.get();
}

QVideoFrame turnedPicture(const QVideoFrame& picture, bool clockwise)
{
    const QVideoFrame turned = makePicture(picture.size().transposed());
    const MappedPicture source(picture, QVideoFrame::ReadOnly);
    const MappedPicture target(turned, QVideoFrame::WriteOnly);
    if (!source || !target)
        return {};

    // The picture must have three planes, as makePicture() gives them.
    for (int plane = 0; plane < 3; ++plane) {
        const QSize size = plane ? turned.size() / 2 : turned.size();
        const qsizetype stride = source.strides[plane];
        const qsizetype step = clockwise ? -stride : stride;
        for (int y = 0; y < size.height(); ++y) {
            // Clockwise, a row reads a source column from the bottom up: for a 4x2 source, the top
            // row of the 2x4 result is (0, 1), (0, 0). The other way, columns are read from the
            // top down, beginning with the last: (3, 0), (3, 1).
            const uchar* column =
                source.planes[plane] + (clockwise ? (size.width() - 1) * stride + y : size.height() - 1 - y);
            uchar* row = target.planes[plane] + qsizetype(y) * target.strides[plane];
            for (int x = 0; x < size.width(); ++x)
                row[x] = column[x * step];
        }
    }
    return turned;
}

} // namespace pavilo::media
