#pragma once
// DecodeAheadVideo plays one video as an endless loop, decoded on a thread of its own a
// few frames ahead of the frame shown. The main thread takes one frame at a time with
// next(); the decoding thread keeps `depth` frames ready behind it and goes back to the
// start of the file by itself at the end, so taking a frame costs a hand-over, not a
// decode: neither a key frame nor the seek back to the start of the loop falls on the
// frame that shows it.
//
// Should the reader fail with an exception, the video ends there: the decoding thread
// prints "[UI] Video stopped: {error}" once and stops, and next() gives null from then
// on; the game goes on with the travel view's placeholder.
//
// Threads: the decoding thread alone uses the reader; finished frames and the
// buffers they travel in cross between the two threads only under the one mutex, each
// buffer owned by one side at a time. The object itself is used from one thread (the
// main thread); destroying it stops the decoder and waits for it (at most the one frame
// it is decoding).

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "shell/frame_reader.hpp"
#include "shell/video_source.hpp"

namespace wayfarrow::ui {

class DecodeAheadVideo {
 public:
  // Frames kept ready: enough to cover a key frame and the seek back to the start
  // several times over at 60 frames per second.
  static constexpr std::size_t DEFAULT_DEPTH = 4;

  // Takes the open video and starts decoding it. `depth` is at least 1.
  explicit DecodeAheadVideo(VideoSource source, std::size_t depth = DEFAULT_DEPTH);
  // The same with any reader of frames; `source` is not null.
  explicit DecodeAheadVideo(std::unique_ptr<FrameReader> source, std::size_t depth = DEFAULT_DEPTH);
  ~DecodeAheadVideo();
  DecodeAheadVideo(const DecodeAheadVideo&) = delete;
  DecodeAheadVideo& operator=(const DecodeAheadVideo&) = delete;

  // The next frame of the loop: frame 0 first, and after the file's last frame its
  // first again. Waits only when no frame is ready yet (just after opening, or when the
  // decoder fell behind). Null once the video gives no frame: a file that never decoded,
  // or one that stopped decoding from its start. The frame stays as it is until the
  // next call.
  const VideoFrame* next();

  // False once the decoder has found that no further frame will come.
  bool yields_frames() const;

  // How many calls of next() had to wait for the decoder.
  std::size_t waits() const;

  // Blocks until `depth` frames are ready or no further frame will come; returns how
  // many are ready. For tests and benchmarks, which check that frames are waiting.
  std::size_t wait_until_ahead() const;

 private:
  void decode_loop();
  bool decode_one(VideoFrame& frame, bool& any_since_start);

  const std::size_t depth_;
  const std::unique_ptr<FrameReader> source_;  // the decoding thread's alone once it runs

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::deque<VideoFrame> ready_;     // decoded, oldest first
  std::vector<VideoFrame> spare_;    // buffers handed back for the decoder to fill again
  bool stopping_ = false;            // the owner is going; the decoder stops
  bool finished_ = false;            // the decoder has stopped: nothing more is coming
  std::size_t waits_ = 0;

  VideoFrame shown_;  // the frame next() gave last; the main thread's
  std::thread decoder_;  // last: starts once everything above exists
};

}  // namespace wayfarrow::ui
