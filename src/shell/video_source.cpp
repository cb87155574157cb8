#include "shell/video_source.hpp"

#include <stdexcept>
#include <string>
#include <system_error>

#if WAYFARROW_HAVE_FFMPEG
#include <cerrno>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "shell/ffmpeg_handles.hpp"
#endif

namespace wayfarrow::ui {

#if WAYFARROW_HAVE_FFMPEG

namespace {

struct FormatCloser {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using ffmpeg::CodecFreer;
using ffmpeg::error_text;
using ffmpeg::FrameFreer;
using ffmpeg::PacketFreer;
using ffmpeg::ScalerFreer;

// The FFmpeg name of each layout: the "32" formats are native-endian words, the same
// words SDL's 32-bit pixel formats describe.
AVPixelFormat output_format(PixelLayout layout) {
  switch (layout) {
    case PixelLayout::XRGB8888:
      return AV_PIX_FMT_0RGB32;
    case PixelLayout::XBGR8888:
      return AV_PIX_FMT_0BGR32;
    case PixelLayout::ARGB8888:
      return AV_PIX_FMT_RGB32;
    case PixelLayout::ABGR8888:
      return AV_PIX_FMT_BGR32;
  }
  return AV_PIX_FMT_0RGB32;
}

// The demuxer of the game's MP4 videos, by two of its names.
constexpr const char* MP4_DEMUXERS = "mov,mp4";

// Errors that say the file itself cannot be read, as opposed to read but not
// understood as a video.
bool unreadable(int code) {
  return code == AVERROR(ENOENT) || code == AVERROR(EACCES) || code == AVERROR(EPERM) ||
         code == AVERROR(EISDIR);
}

// FFmpeg writes its own warnings to standard error (a damaged file gives dozens); the
// game's console lines say what matters, so only fatal messages stay.
void quiet_library_log() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

}  // namespace

struct VideoSource::Decoder {
  std::filesystem::path file;
  AVPixelFormat output = AV_PIX_FMT_0RGB32;
  std::unique_ptr<AVFormatContext, FormatCloser> format;
  std::unique_ptr<AVCodecContext, CodecFreer> codec;  // null: the file gives no frames
  std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
  std::unique_ptr<AVFrame, FrameFreer> picture{av_frame_alloc()};
  std::unique_ptr<SwsContext, ScalerFreer> scaler;
  // The frame size and format `scaler` converts.
  struct ScalerKey {
    int width = 0;
    int height = 0;
    int format = -1;
    friend bool operator==(const ScalerKey&, const ScalerKey&) = default;
  };
  ScalerKey scaler_made_for;
  int stream = -1;
  bool draining = false;  // the file is read to its end; the decoder gives out what it holds
  bool seeks_refused = false;  // tests: every seek fails, so rewind() opens the file again
  std::int64_t next_number = 0;

  // Opens the file and its video decoder. Throws only when the file cannot be read at
  // all or memory runs out; a file FFmpeg does not understand leaves `codec` null.
  void open() {
    AVFormatContext* opened = nullptr;
    // Only a local file, read as MP4 (the one container the game's videos come in): a
    // file that merely probes as a playlist (HLS, concat) must not make the decoder
    // read other files or URLs. "file:" keeps a name with a colon from naming a protocol.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", MP4_DEMUXERS, 0);
    const std::string url = "file:" + file.string();
    const int result = avformat_open_input(&opened, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0) {
      if (unreadable(result)) throw std::runtime_error(file.string() + ": " + error_text(result));
      return;
    }
    format.reset(opened);
    const AVCodec* decoder = nullptr;
    int found = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    // An MP4's header names the codec and the size, which is all the decoder needs;
    // probing the stream (decoding a dozen frames, some 13 ms) is left for files whose
    // header does not.
    if (found < 0 || decoder == nullptr || opened->streams[found]->codecpar->width <= 0) {
      if (avformat_find_stream_info(opened, nullptr) < 0) return;
      found = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    }
    if (found < 0 || decoder == nullptr) return;
    for (unsigned i = 0; i < opened->nb_streams; ++i) {
      if (static_cast<int>(i) != found) opened->streams[i]->discard = AVDISCARD_ALL;
    }
    std::unique_ptr<AVCodecContext, CodecFreer> context(avcodec_alloc_context3(decoder));
    if (!context) throw std::runtime_error("no memory for the video decoder");
    if (avcodec_parameters_to_context(context.get(), opened->streams[found]->codecpar) < 0) return;
    // The caller runs this on a thread of the video's own; the decoder starts none.
    context->thread_count = 1;
    if (avcodec_open2(context.get(), decoder, nullptr) < 0) return;
    stream = found;
    codec = std::move(context);
  }

  // Gives the decoder the video's next packet, or tells it that the file has ended.
  void feed() {
    for (;;) {
      if (av_read_frame(format.get(), packet.get()) < 0) {
        // The end, or a file cut off or damaged past repair: what was read still plays.
        avcodec_send_packet(codec.get(), nullptr);
        draining = true;
        return;
      }
      // A packet the file holds only in part (a copy cut off in its middle) would show
      // as a half-drawn frame, so it is skipped like one the decoder refuses.
      const bool usable = packet->stream_index == stream && (packet->flags & AV_PKT_FLAG_CORRUPT) == 0;
      const int sent = usable ? avcodec_send_packet(codec.get(), packet.get()) : -1;
      av_packet_unref(packet.get());
      if (sent >= 0) return;
    }
  }

  bool read(VideoFrame& frame) {
    if (!codec) return false;
    for (;;) {
      const int received = avcodec_receive_frame(codec.get(), picture.get());
      if (received == 0) {
        const bool converted = convert(frame);
        av_frame_unref(picture.get());
        if (converted) return true;
        continue;
      }
      if (received == AVERROR_EOF || draining) return false;
      // Wants more input (or threw away a broken frame): read on.
      feed();
    }
  }

  // One conversion, from the decoder's planes straight into the frame's words.
  bool convert(VideoFrame& frame) {
    const AVFrame& source = *picture;
    if (source.width <= 0 || source.height <= 0 || source.format < 0) return false;
    // The converter is made once per size and format. sws_getCachedContext would make it
    // anew for every frame: it compares the formats it was asked for with the ones it
    // keeps, and it keeps the "0RGB" layouts under their alpha names.
    const ScalerKey key{source.width, source.height, source.format};
    if (!scaler || key != scaler_made_for) {
      scaler.reset(sws_getContext(source.width, source.height, static_cast<AVPixelFormat>(source.format),
                                  source.width, source.height, output, SWS_POINT, nullptr, nullptr, nullptr));
      scaler_made_for = key;
    }
    if (!scaler) return false;
    frame.width = source.width;
    frame.height = source.height;
    frame.pixels.resize(static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height));
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(frame.pixels.data()), nullptr, nullptr,
                                     nullptr};
    const int strides[4] = {source.width * 4, 0, 0, 0};
    sws_scale(scaler.get(), source.data, source.linesize, 0, source.height, planes, strides);
    frame.number = next_number++;
    return true;
  }

  bool rewind() {
    if (!codec) return false;
    const AVStream* video = format->streams[stream];
    const std::int64_t start = video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time;
    if (!seeks_refused && av_seek_frame(format.get(), stream, start, AVSEEK_FLAG_BACKWARD) >= 0) {
      avcodec_flush_buffers(codec.get());
      draining = false;
      next_number = 0;
      return true;
    }
    // A file that will not seek is opened again and read from its start.
    codec.reset();
    format.reset();
    scaler.reset();
    stream = -1;
    draining = false;
    next_number = 0;
    try {
      open();
    } catch (const std::runtime_error&) {
      return false;
    }
    return codec != nullptr;
  }
};

bool VideoSource::supported() { return true; }

VideoSource::VideoSource(const std::filesystem::path& file, PixelLayout layout)
    : decoder_(std::make_unique<Decoder>()) {
  quiet_library_log();
  if (!decoder_->packet || !decoder_->picture) throw std::runtime_error("no memory for the video decoder");
  // A folder or a device in a video's place is no video; reading a pipe could block.
  std::error_code error;
  if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
    throw std::runtime_error(file.string() + ": not a regular file");
  }
  decoder_->file = file;
  decoder_->output = output_format(layout);
  decoder_->open();
}

bool VideoSource::read(VideoFrame& frame) { return decoder_ && decoder_->read(frame); }

bool VideoSource::rewind() { return decoder_ && decoder_->rewind(); }

void VideoSource::refuse_seeks() {
  if (decoder_) decoder_->seeks_refused = true;
}

#else

struct VideoSource::Decoder {};

bool VideoSource::supported() { return false; }

VideoSource::VideoSource(const std::filesystem::path&, PixelLayout) {
  throw std::runtime_error("no video decoder in this build");
}

bool VideoSource::read(VideoFrame&) { return false; }

bool VideoSource::rewind() { return false; }

void VideoSource::refuse_seeks() {}

#endif

VideoSource::~VideoSource() = default;
VideoSource::VideoSource(VideoSource&&) noexcept = default;
VideoSource& VideoSource::operator=(VideoSource&&) noexcept = default;

}  // namespace wayfarrow::ui
