// FFmpeg and the hundred libraries behind it take longer to load than everything else that the client starts with,
// and the lists need none of them. So they are not linked: these functions stand in for the ones that we call, and
// open the libraries when a sound or a picture is first handled.
#include <QByteArray>
#include <QtGlobal>

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// The values index the handles in symbol(), so both lists must keep the same order.
enum class Library { Util, Codec, Format, Scale, Resample };

// For example, "avutil" and 58 give libavutil.so.58. Failure ends the program, so callers need not
// check for null.
void* open(const char* name, int major)
{
    const QByteArray file = "lib" + QByteArray(name) + ".so." + QByteArray::number(major);
    void* handle = dlopen(file.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        qFatal("cannot load %s: %s", file.constData(), dlerror());
    return handle;
}

// The first call for any function loads all five libraries. The language makes this static
// initialisation run once, even if several threads arrive together. The major version must match
// the headers, because our code reads FFmpeg's structures directly and their layout may change
// between major versions.
void* symbol(Library library, const char* name)
{
    // The versions that we were compiled against, opened all at once and for good.
    static void* const handles[] = {
        open("avutil", LIBAVUTIL_VERSION_MAJOR),         open("avcodec", LIBAVCODEC_VERSION_MAJOR),
        open("avformat", LIBAVFORMAT_VERSION_MAJOR),     open("swscale", LIBSWSCALE_VERSION_MAJOR),
        open("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
    };
    void* address = dlsym(handles[int(library)], name);
    if (!address)
        qFatal("FFmpeg has no %s: %s", name, dlerror());
    return address;
}

/// The real \a function, looked up once.
template <auto function>
decltype(function) real(Library library, const char* name)
{
    static const auto address = reinterpret_cast<decltype(function)>(symbol(library, name));
    return address;
}

} // namespace

// The name is written once and used both as the template argument and as the string to look up, so
// the two cannot differ.
#define PAVILO_REAL(library, name) real<&name>(Library::library, #name)

extern "C" {

void av_channel_layout_default(AVChannelLayout* layout, int channels)
{
    PAVILO_REAL(Util, av_channel_layout_default)(layout, channels);
}

AVFrame* av_frame_alloc()
{
    return PAVILO_REAL(Util, av_frame_alloc)();
}

int av_frame_apply_cropping(AVFrame* frame, int flags)
{
    return PAVILO_REAL(Util, av_frame_apply_cropping)(frame, flags);
}

// Copies the time stamp, colour details and the like, but no pixels or samples.
int av_frame_copy_props(AVFrame* destination, const AVFrame* source)
{
    return PAVILO_REAL(Util, av_frame_copy_props)(destination, source);
}

// FramePtr's deleter ends up here. A unique_ptr does not call its deleter for null, so destroying
// an empty one loads no library.
void av_frame_free(AVFrame** frame)
{
    PAVILO_REAL(Util, av_frame_free)(frame);
}

// The destination shares the source's reference-counted buffers where it can; it is not a private
// copy to write into.
int av_frame_ref(AVFrame* destination, const AVFrame* source)
{
    return PAVILO_REAL(Util, av_frame_ref)(destination, source);
}

// The frame's format and its dimensions or sample count must be set before this call, as they
// determine the size.
int av_frame_get_buffer(AVFrame* frame, int align)
{
    return PAVILO_REAL(Util, av_frame_get_buffer)(frame, align);
}

void av_frame_unref(AVFrame* frame)
{
    PAVILO_REAL(Util, av_frame_unref)(frame);
}

// The width is in bytes, not pixels, and either stride may be larger than it.
void av_image_copy_plane(uint8_t* destination, int destinationStride, const uint8_t* source, int sourceStride,
                         int bytes, int height)
{
    PAVILO_REAL(Util, av_image_copy_plane)(destination, destinationStride, source, sourceStride, bytes, height);
}

// The level is global to libavutil. silenceFfmpeg() calls this before makeCodec() allocates
// anything, so it is often what triggers the loading.
void av_log_set_level(int level)
{
    PAVILO_REAL(Util, av_log_set_level)(level);
}

// makeCodec() takes the codec's configuration from here, because avcodec_free_context() later
// releases it with the matching FFmpeg function.
void* av_mallocz(size_t size)
{
    return PAVILO_REAL(Util, av_mallocz)(size);
}

int av_opt_set_int(void* object, const char* name, int64_t value, int flags)
{
    return PAVILO_REAL(Util, av_opt_set_int)(object, name, value, flags);
}

// Converts between time bases and rounds to the nearest: 1 in units of 1/30 s becomes 33 in units
// of 1/1000 s, and 3 becomes 100.
int64_t av_rescale_q(int64_t value, AVRational from, AVRational to)
{
    return PAVILO_REAL(Util, av_rescale_q)(value, from, to);
}

// The prefix does not tell the library: the packet functions start with av_ but live in
// libavcodec.
int av_new_packet(AVPacket* packet, int size)
{
    return PAVILO_REAL(Codec, av_new_packet)(packet, size);
}

AVPacket* av_packet_alloc()
{
    return PAVILO_REAL(Codec, av_packet_alloc)();
}

void av_packet_free(AVPacket** packet)
{
    PAVILO_REAL(Codec, av_packet_free)(packet);
}

void av_packet_unref(AVPacket* packet)
{
    PAVILO_REAL(Codec, av_packet_unref)(packet);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec)
{
    return PAVILO_REAL(Codec, avcodec_alloc_context3)(codec);
}

// Null if the installed FFmpeg was built without such a decoder; makeCodec() passes that null on
// to its caller.
const AVCodec* avcodec_find_decoder(enum AVCodecID id)
{
    return PAVILO_REAL(Codec, avcodec_find_decoder)(id);
}

const AVCodec* avcodec_find_decoder_by_name(const char* name)
{
    return PAVILO_REAL(Codec, avcodec_find_decoder_by_name)(name);
}

const AVCodec* avcodec_find_encoder(enum AVCodecID id)
{
    return PAVILO_REAL(Codec, avcodec_find_encoder)(id);
}

void avcodec_flush_buffers(AVCodecContext* context)
{
    PAVILO_REAL(Codec, avcodec_flush_buffers)(context);
}

// Also frees the configuration that makeCodec() attached, and sets the caller's pointer to null.
void avcodec_free_context(AVCodecContext** context)
{
    PAVILO_REAL(Codec, avcodec_free_context)(context);
}

// openCodec() passes no codec here, since the context was already allocated for one.
int avcodec_open2(AVCodecContext* context, const AVCodec* codec, AVDictionary** options)
{
    return PAVILO_REAL(Codec, avcodec_open2)(context, codec, options);
}

int avcodec_parameters_to_context(AVCodecContext* context, const AVCodecParameters* parameters)
{
    return PAVILO_REAL(Codec, avcodec_parameters_to_context)(context, parameters);
}

// A negative result is not always a failure: it may only mean that the decoder needs another
// packet first.
int avcodec_receive_frame(AVCodecContext* context, AVFrame* frame)
{
    return PAVILO_REAL(Codec, avcodec_receive_frame)(context, frame);
}

int avcodec_receive_packet(AVCodecContext* context, AVPacket* packet)
{
    return PAVILO_REAL(Codec, avcodec_receive_packet)(context, packet);
}

int avcodec_send_frame(AVCodecContext* context, const AVFrame* frame)
{
    return PAVILO_REAL(Codec, avcodec_send_frame)(context, frame);
}

// An empty packet starts draining the decoder, after which it takes no more data until it is
// flushed. That is why sendToDecoder() refuses empty data.
int avcodec_send_packet(AVCodecContext* context, const AVPacket* packet)
{
    return PAVILO_REAL(Codec, avcodec_send_packet)(context, packet);
}

// This one and av_read_frame() belong to libavformat, despite the bare av_ prefix.
int av_find_best_stream(AVFormatContext* format, enum AVMediaType type, int wanted, int related,
                        const AVCodec** decoder, int flags)
{
    return PAVILO_REAL(Format, av_find_best_stream)(format, type, wanted, related, decoder, flags);
}

int av_read_frame(AVFormatContext* format, AVPacket* packet)
{
    return PAVILO_REAL(Format, av_read_frame)(format, packet);
}

void avformat_close_input(AVFormatContext** format)
{
    PAVILO_REAL(Format, avformat_close_input)(format);
}

int avformat_find_stream_info(AVFormatContext* format, AVDictionary** options)
{
    return PAVILO_REAL(Format, avformat_find_stream_info)(format, options);
}

int avformat_open_input(AVFormatContext** format, const char* url, const AVInputFormat* input, AVDictionary** options)
{
    return PAVILO_REAL(Format, avformat_open_input)(format, url, input, options);
}

// Takes the pointer itself, unlike the other free functions here, and so cannot set the caller's
// copy to null.
void sws_freeContext(SwsContext* context)
{
    PAVILO_REAL(Scale, sws_freeContext)(context);
}

// Returns the given context if it still fits, and otherwise frees it and makes another. The caller
// must go on with the result and forget the pointer that it passed.
SwsContext* sws_getCachedContext(SwsContext* context, int sourceWidth, int sourceHeight,
                                 enum AVPixelFormat sourceFormat, int width, int height, enum AVPixelFormat format,
                                 int flags, SwsFilter* sourceFilter, SwsFilter* filter, const double* parameters)
{
    return PAVILO_REAL(Scale, sws_getCachedContext)(context, sourceWidth, sourceHeight, sourceFormat, width, height,
                                                    format, flags, sourceFilter, filter, parameters);
}

const int* sws_getCoefficients(int colourSpace)
{
    return PAVILO_REAL(Scale, sws_getCoefficients)(colourSpace);
}

int sws_setColorspaceDetails(SwsContext* context, const int inverseTable[4], int sourceRange, const int table[4],
                             int range, int brightness, int contrast, int saturation)
{
    return PAVILO_REAL(Scale, sws_setColorspaceDetails)(context, inverseTable, sourceRange, table, range, brightness,
                                                        contrast, saturation);
}

int sws_scale(SwsContext* context, const uint8_t* const source[], const int sourceStride[], int firstRow, int rows,
              uint8_t* const destination[], const int destinationStride[])
{
    return PAVILO_REAL(Scale, sws_scale)(context, source, sourceStride, firstRow, rows, destination, destinationStride);
}

// Only allocates and configures; swr_init() must follow before any conversion.
int swr_alloc_set_opts2(SwrContext** context, AVChannelLayout* outLayout, enum AVSampleFormat outFormat, int outRate,
                        AVChannelLayout* inLayout, enum AVSampleFormat inFormat, int inRate, int logOffset,
                        void* logContext)
{
    return PAVILO_REAL(Resample, swr_alloc_set_opts2)(context, outLayout, outFormat, outRate, inLayout, inFormat,
                                                      inRate, logOffset, logContext);
}

// Both counts are samples per channel, not bytes or totals over the channels.
int swr_convert(SwrContext* context, uint8_t** out, int outCount, const uint8_t** in, int inCount)
{
    return PAVILO_REAL(Resample, swr_convert)(context, out, outCount, in, inCount);
}

void swr_free(SwrContext** context)
{
    PAVILO_REAL(Resample, swr_free)(context);
}

// An upper bound for sizing the output buffer; swr_convert() returns the number really written.
int swr_get_out_samples(SwrContext* context, int inSamples)
{
    return PAVILO_REAL(Resample, swr_get_out_samples)(context, inSamples);
}

int swr_init(SwrContext* context)
{
    return PAVILO_REAL(Resample, swr_init)(context);
}

} // extern "C"
