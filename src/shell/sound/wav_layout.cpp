/*
 * Walks the RIFF chunks in a file's first bytes to find where its samples lie, refusing any format
 * but the game's own, and turns raw little-endian bytes into samples.
 */
#include "shell/sound/wav_layout.hpp"

#include "core/sound/sound_cue.hpp"

namespace wayfarrow::ui {

namespace {

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool tag_is(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
  }
  return true;
}

}  // namespace

std::variant<WavLayout, std::string> read_wav_layout(std::span<const std::uint8_t> head, std::size_t file_size) {
  // A head longer than the file it came from is cut to the file's size, so later bounds checks
  // against head never reach past the file.
  if (head.size() > file_size) head = head.first(file_size);
  if (head.size() < 12 || !tag_is(head, 0, "RIFF") || !tag_is(head, 8, "WAVE")) return std::string("not a WAVE file");
  bool format_seen = false;
  std::size_t at = 12;
  // Chunks follow one another, each padded to an even length.
  while (at + 8 <= head.size()) {
    const std::size_t size = u32(head, at + 4);
    const std::size_t body = at + 8;
    if (tag_is(head, at, "fmt ")) {
      if (size < 16 || body + 16 > head.size()) return std::string("a broken format chunk");
      // Format tag 1 is integer PCM, and the bits per sample sit 14 bytes into the format body.
      const bool ours = u16(head, body) == 1 && u16(head, body + 2) == sound::SOUND_CHANNELS &&
                        u32(head, body + 4) == sound::SOUND_SAMPLE_RATE &&
                        u16(head, body + 14) == sound::SOUND_BITS_PER_SAMPLE;
      if (!ours) return std::string("not 16-bit mono PCM at 44100 Hz");
      format_seen = true;
    } else if (tag_is(head, at, "data")) {
      if (!format_seen) return std::string("samples before their format");
      // A data chunk that claims more than the file holds keeps what is there: a claimed size of
      // 1000 with 600 bytes left gives 300 samples.
      const std::size_t present = file_size - body;
      const std::size_t bytes = size < present ? size : present;
      if (bytes < 2) return std::string("no samples");
      return WavLayout{body, bytes / 2};
    }
    // A chunk claiming more bytes than the whole file ends the walk as broken.
    if (size > file_size) return std::string("a broken chunk");
    // An odd size gets one pad byte: a 9-byte chunk at 12 puts the next one at 12 + 8 + 9 + 1 =
    // 30.
    at = body + size + (size & 1);
  }
  return std::string("no samples");
}

void decode_samples(std::span<const std::uint8_t> bytes, std::int16_t* out) {
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    out[i / 2] = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[i] | bytes[i + 1] << 8));
  }
}

}  // namespace wayfarrow::ui
