/*
 * Opens the trail tune once its WAVE header checks out, then feeds its samples into the tune ring
 * a chunk at a time. open validates the header and only then opens the stream. fill finishes a
 * chunk that was partly pushed before reading the next one.
 */
#include "shell/sound/tune_stream.hpp"

#include <algorithm>

#include "shell/sound/file_head.hpp"

namespace wayfarrow::ui {

std::variant<std::unique_ptr<TuneStream>, std::string> TuneStream::open(const std::filesystem::path& file) {
  const std::optional<FileHead> head = read_file_head(file, WAV_HEADER_BYTES);
  if (!head) return std::string("missing");
  const auto layout = read_wav_layout(head->bytes, head->size);
  if (const std::string* reason = std::get_if<std::string>(&layout)) return *reason;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string("cannot be read");
  return std::unique_ptr<TuneStream>(new TuneStream(std::move(in), std::get<WavLayout>(layout)));
}

TuneStream::TuneStream(std::ifstream file, WavLayout layout)
    : file_(std::move(file)), layout_(layout), bytes_(CHUNK_SAMPLES * 2), chunk_(CHUNK_SAMPLES) {
  // Keeps room for CHUNK_SAMPLES but empties the chunk, so the first fill finds it used up and
  // reads, and later resizes do not allocate.
  chunk_.clear();
}

bool TuneStream::read_chunk() {
  // The tune's last chunk is shorter: with 10000 samples, the reads take 4096, 4096, then 1808.
  const std::size_t count = std::min(CHUNK_SAMPLES, layout_.sample_count - position_);
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(layout_.data_offset + position_ * 2));
  file_.read(reinterpret_cast<char*>(bytes_.data()), static_cast<std::streamsize>(count * 2));
  if (!file_ || static_cast<std::size_t>(file_.gcount()) != count * 2) return false;
  chunk_.resize(count);
  decode_samples(std::span(bytes_).first(count * 2), chunk_.data());
  chunk_used_ = 0;
  position_ += count;
  // Going back to the start here makes the next read loop the tune.
  if (position_ >= layout_.sample_count) position_ = 0;
  return true;
}

bool TuneStream::fill(TuneRing& ring) {
  while (!failed_) {
    if (chunk_used_ == chunk_.size()) {
      // A new chunk is read only when the ring has room for some of it, so no read is spent while
      // the ring is full.
      if (ring.free_space() == 0) break;
      if (!read_chunk()) {
        failed_ = true;
        break;
      }
    }
    const std::size_t put = ring.push_some(chunk_.data() + chunk_used_, chunk_.size() - chunk_used_);
    chunk_used_ += put;
    if (chunk_used_ < chunk_.size()) break;  // the ring is full
  }
  return !failed_;
}

}  // namespace wayfarrow::ui
