#include "shell/decode_ahead_video.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/base/console.hpp"

namespace wayfarrow::ui {

DecodeAheadVideo::DecodeAheadVideo(VideoSource source, std::size_t depth)
    : DecodeAheadVideo(std::make_unique<VideoSource>(std::move(source)), depth) {}

DecodeAheadVideo::DecodeAheadVideo(std::unique_ptr<FrameReader> source, std::size_t depth)
    : depth_(std::max<std::size_t>(depth, 1)), source_(std::move(source)), decoder_([this] { decode_loop(); }) {}

DecodeAheadVideo::~DecodeAheadVideo() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (decoder_.joinable()) decoder_.join();
}

const VideoFrame* DecodeAheadVideo::next() {
  {
    std::unique_lock lock(mutex_);
    if (ready_.empty() && !finished_) {
      ++waits_;
      changed_.wait(lock, [this] { return !ready_.empty() || finished_; });
    }
    if (ready_.empty()) return nullptr;
    // The frame shown until now goes back to the decoder as a buffer to fill.
    if (shown_.pixels.capacity() != 0) spare_.push_back(std::move(shown_));
    shown_ = std::move(ready_.front());
    ready_.pop_front();
  }
  changed_.notify_all();
  return &shown_;
}

bool DecodeAheadVideo::yields_frames() const {
  const std::lock_guard lock(mutex_);
  return !finished_ || !ready_.empty();
}

std::size_t DecodeAheadVideo::waits() const {
  const std::lock_guard lock(mutex_);
  return waits_;
}

std::size_t DecodeAheadVideo::wait_until_ahead() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return ready_.size() >= depth_ || finished_; });
  return ready_.size();
}

void DecodeAheadVideo::decode_loop() {
  VideoFrame frame;
  bool any_since_start = false;
  try {
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || ready_.size() < depth_; });
        if (stopping_) return;
        if (frame.pixels.capacity() == 0 && !spare_.empty()) {
          frame = std::move(spare_.back());
          spare_.pop_back();
        }
      }
      // Decoding happens outside the lock: the main thread takes ready frames meanwhile.
      if (!decode_one(frame, any_since_start)) break;
      {
        const std::lock_guard lock(mutex_);
        ready_.push_back(std::move(frame));
      }
      changed_.notify_all();
      frame = VideoFrame{};
    }
  } catch (const std::exception& failure) {
    // Out of memory for a frame, say: the video ends here, the game goes on without it.
    base::console_line(std::string("[UI] Video stopped: ") + failure.what());
  } catch (...) {
    // Nothing may leave the thread: an exception there would end the whole program.
    base::console_line("[UI] Video stopped: an unknown error");
  }
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

bool DecodeAheadVideo::decode_one(VideoFrame& frame, bool& any_since_start) {
  if (source_->read(frame)) {
    any_since_start = true;
    return true;
  }
  // The end of the file. One that gave no frame since its start never will; any other
  // goes back to its start and plays on.
  if (!any_since_start || !source_->rewind()) return false;
  any_since_start = source_->read(frame);
  return any_since_start;
}

}  // namespace wayfarrow::ui
