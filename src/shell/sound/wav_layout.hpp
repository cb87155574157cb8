#pragma once
// Where the samples of a sound file lie, read from its RIFF WAVE header: the game plays
// only its own format (16-bit signed little-endian PCM, one channel, 44,100 samples a
// second, sound_cue.hpp), so anything else is refused with a short reason rather than
// converted. The header is read from the first bytes of the file; a data chunk that
// claims more bytes than the file holds is cut to what is there, so a file cut short
// still plays what it has. Pure, no SDL: the cue bank and the tune stream read files
// with it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace wayfarrow::ui {

// A WAVE header with a few extra chunks fits in this many bytes; the samples follow.
inline constexpr std::size_t WAV_HEADER_BYTES = 4096;

// The samples: `sample_count` 16-bit samples from byte `data_offset` of the file on.
struct WavLayout {
  std::size_t data_offset = 0;
  std::size_t sample_count = 0;
};

// Reads the header in `head` (the file's first bytes, up to all of it) of a file of
// `file_size` bytes. The reason when the file is not one the game can play.
std::variant<WavLayout, std::string> read_wav_layout(std::span<const std::uint8_t> head, std::size_t file_size);

// Little-endian 16-bit samples from raw bytes (an odd last byte is left out).
void decode_samples(std::span<const std::uint8_t> bytes, std::int16_t* out);

}  // namespace wayfarrow::ui
