/*
 * Wraps FFmpeg behind Mp4Writer. The constructor checks the settings, then Encoder::open sets up
 * the MP4 container, the MPEG-4 encoder, one reusable YUV frame and an RGB-to-YUV scaler, and
 * creates the file on disk. Each write converts one packed RGB frame into that YUV frame, stamps
 * it with the next tick and hands it to encode, which writes every packet the encoder has ready.
 * finish flushes the encoder with a null frame, writes the trailer and marks the file finished;
 * only a finished file survives Encoder's destructor.
 */
#include "mp4_writer.hpp"

#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "shell/ffmpeg_handles.hpp"

namespace wayfarrow::assets {

namespace {

// Deleter for the output context: it closes the file first if it is still open, so the failure
// path and the finish path both end with the context freed.
struct OutputCloser {
  void operator()(AVFormatContext* context) const {
    if (context->pb != nullptr) avio_closep(&context->pb);
    avformat_free_context(context);
  }
};
using ffmpeg::CodecFreer;
using ffmpeg::error_text;
using ffmpeg::FrameFreer;
using ffmpeg::PacketFreer;
using ffmpeg::ScalerFreer;

// The muxer talks about its work (the second pass that moves the index) at the
// information level; warnings and errors still show.
void quiet_library_log() {
  // Runs once per process and only ever lowers the level, so a stricter level set elsewhere is
  // kept.
  static std::once_flag once;
  std::call_once(once, [] {
    if (av_log_get_level() > AV_LOG_WARNING) av_log_set_level(AV_LOG_WARNING);
  });
}

}  // namespace

// All FFmpeg state behind the writer; the packet and the frame are allocated along with the
// struct, and open checks that both allocations succeeded.
struct Mp4Writer::Encoder {
  std::filesystem::path file;
  Mp4Settings settings;
  std::unique_ptr<AVFormatContext, OutputCloser> format;
  std::unique_ptr<AVCodecContext, CodecFreer> codec;
  std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
  std::unique_ptr<AVFrame, FrameFreer> yuv{av_frame_alloc()};
  std::unique_ptr<SwsContext, ScalerFreer> scaler;
  AVStream* stream = nullptr;  // owned by `format`
  // Presentation time of the next frame in codec ticks: frame n gets pts n.
  std::int64_t next_pts = 0;
  bool created = false;   // the file exists on disk
  bool finished = false;  // its index is written

  ~Encoder() {
    // Close the file before removing an unfinished one.
    codec.reset();
    format.reset();
    // Removal errors are ignored because a destructor must not throw; a file that open never
    // created is left alone.
    if (created && !finished) {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    }
  }

  // Builds one message from the failed step, the file name and FFmpeg's text for the error code.
  [[noreturn]] void fail(const std::string& what, int code) const {
    throw std::runtime_error(what + " " + file.string() + ": " + error_text(code));
  }

  // The order is needed: the codec and stream parameters must be set before the header is written,
  // and created turns true only after avio_open succeeds, so an earlier failure leaves no file to
  // remove.
  void open() {
    if (!packet || !yuv) throw std::runtime_error("no memory to encode " + file.string());
    AVFormatContext* output = nullptr;
    int result = avformat_alloc_output_context2(&output, nullptr, "mp4", file.c_str());
    if (result < 0 || output == nullptr) fail("cannot set up an MP4 file for", result);
    format.reset(output);

    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (encoder == nullptr) throw std::runtime_error("FFmpeg has no MPEG-4 encoder for " + file.string());
    stream = avformat_new_stream(output, nullptr);
    codec.reset(avcodec_alloc_context3(encoder));
    if (stream == nullptr || !codec) throw std::runtime_error("no memory to encode " + file.string());
    AVCodecContext& c = *codec;
    c.width = settings.width;
    c.height = settings.height;
    // One tick per frame, so a frame's pts is simply its index.
    c.time_base = AVRational{1, settings.fps};
    c.framerate = AVRational{settings.fps, 1};
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.gop_size = settings.key_frame_interval;
    c.max_b_frames = 0;
    c.flags |= AV_CODEC_FLAG_QSCALE;
    // Constant-quantiser mode: global_quality is the quantiser in lambda units, e.g. quantiser 3
    // gives 3 * FF_QP2LAMBDA for every frame.
    c.global_quality = FF_QP2LAMBDA * settings.quantiser;
    c.thread_count = 1;
    if ((output->oformat->flags & AVFMT_GLOBALHEADER) != 0) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    result = avcodec_open2(&c, encoder, nullptr);
    if (result < 0) fail("cannot start the MPEG-4 encoder for", result);
    result = avcodec_parameters_from_context(stream->codecpar, &c);
    if (result < 0) fail("cannot describe the video of", result);
    // Writing the header may change the stream's time base, which is why encode rescales each
    // packet from the codec's time base to the stream's.
    stream->time_base = c.time_base;

    result = avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE);
    if (result < 0) fail("cannot write", result);
    created = true;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    result = avformat_write_header(output, &options);
    av_dict_free(&options);
    if (result < 0) fail("cannot write the header of", result);

    yuv->format = c.pix_fmt;
    yuv->width = c.width;
    yuv->height = c.height;
    // The planes are allocated once here, and every write reuses them.
    result = av_frame_get_buffer(yuv.get(), 0);
    if (result < 0) fail("no memory for a frame of", result);
    // Point sampling: the scenes are whole blocks of one colour, which stay exact.
    scaler.reset(sws_getContext(c.width, c.height, AV_PIX_FMT_RGB24, c.width, c.height, AV_PIX_FMT_YUV420P,
                                SWS_POINT, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("cannot convert frames for " + file.string());
  }

  // Hands a frame (null: the end) to the encoder and writes every packet it gives back.
  void encode(const AVFrame* frame) {
    int result = avcodec_send_frame(codec.get(), frame);
    if (result < 0) fail("cannot encode a frame of", result);
    for (;;) {
      result = avcodec_receive_packet(codec.get(), packet.get());
      // EAGAIN means the encoder wants more input and EOF means the flush is done; both end the
      // drain without error.
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
      if (result < 0) fail("cannot encode a frame of", result);
      // Every frame lasts one tick. Without a duration the file's edit list ends where
      // the last frame starts, and players drop that frame.
      if (packet->duration <= 0) packet->duration = 1;
      av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      result = av_interleaved_write_frame(format.get(), packet.get());
      if (result < 0) fail("cannot write", result);
    }
  }
};

// encoder_ exists before validation, so a throw here destroys an Encoder whose created flag is
// false and removes nothing. 4:2:0 halves both dimensions, hence the even sizes.
Mp4Writer::Mp4Writer(const std::filesystem::path& file, const Mp4Settings& settings)
    : encoder_(std::make_unique<Encoder>()) {
  quiet_library_log();
  encoder_->file = file;
  encoder_->settings = settings;
  if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 != 0 || settings.height % 2 != 0 ||
      settings.fps <= 0) {
    throw std::invalid_argument("an MP4 frame needs an even width and height, and a frame rate");
  }
  encoder_->open();
}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::write(std::span<const std::uint8_t> rgb) {
  Encoder& e = *encoder_;
  if (e.finished) throw std::runtime_error("the video " + e.file.string() + " is already finished");
  const int width = e.settings.width;
  const int height = e.settings.height;
  // The span must hold exactly width * height * 3 bytes, e.g. 57600 for 160 x 120.
  if (rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    throw std::invalid_argument("a frame of the wrong size for " + e.file.string());
  }
  // The encoder may still hold a reference to the previous frame's buffers; this gives the frame
  // buffers of its own before they are overwritten.
  const int writable = av_frame_make_writable(e.yuv.get());
  if (writable < 0) e.fail("no memory for a frame of", writable);
  // Packed RGB is a single plane, so one pointer and a stride of three bytes per pixel describe
  // it.
  const std::uint8_t* const planes[1] = {rgb.data()};
  const int strides[1] = {width * 3};
  sws_scale(e.scaler.get(), planes, strides, 0, height, e.yuv->data, e.yuv->linesize);
  e.yuv->pts = e.next_pts++;
  e.encode(e.yuv.get());
}

// A second call returns at once. If the flush or the trailer throws, finished stays false and the
// destructor deletes the file. The file is closed before finished is set.
void Mp4Writer::finish() {
  Encoder& e = *encoder_;
  if (e.finished) return;
  e.encode(nullptr);
  const int result = av_write_trailer(e.format.get());
  if (result < 0) e.fail("cannot write the index of", result);
  if (e.format->pb != nullptr) avio_closep(&e.format->pb);
  e.finished = true;
}

}  // namespace wayfarrow::assets
