#pragma once
// Reads a RIFF WAVE file back for the tests, independently of the generator's writer:
// walks its chunks, keeps the "fmt " fields and the "data" chunk's 16-bit samples, and
// throws std::runtime_error naming what is wrong with a file it cannot read.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace wayfarrow::synth::testing {

struct WavFile {
  std::uint32_t riff_size = 0;  // as the header says
  std::uint16_t format = 0;     // 1: PCM
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint32_t byte_rate = 0;
  std::uint16_t block_align = 0;
  std::uint16_t bits_per_sample = 0;
  std::uint32_t data_size = 0;  // as the data chunk's header says
  std::size_t file_size = 0;
  std::vector<std::int16_t> samples;
};

inline std::uint32_t read_le(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
  if (at + static_cast<std::size_t>(count) > bytes.size()) throw std::runtime_error("the file ends inside a header");
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

inline bool tag_at(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
  return at + 4 <= bytes.size() && std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                               bytes.begin() + static_cast<std::ptrdiff_t>(at + 4)) == tag;
}

inline WavFile parse_wav(const std::vector<std::uint8_t>& bytes) {
  WavFile wav;
  wav.file_size = bytes.size();
  if (!tag_at(bytes, 0, "RIFF") || !tag_at(bytes, 8, "WAVE")) throw std::runtime_error("not a RIFF WAVE file");
  wav.riff_size = read_le(bytes, 4, 4);
  bool have_format = false;
  bool have_data = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = read_le(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) throw std::runtime_error("a chunk runs past the end of the file");
    if (tag_at(bytes, at, "fmt ")) {
      if (size < 16) throw std::runtime_error("the fmt chunk is too short");
      wav.format = static_cast<std::uint16_t>(read_le(bytes, body, 2));
      wav.channels = static_cast<std::uint16_t>(read_le(bytes, body + 2, 2));
      wav.sample_rate = read_le(bytes, body + 4, 4);
      wav.byte_rate = read_le(bytes, body + 8, 4);
      wav.block_align = static_cast<std::uint16_t>(read_le(bytes, body + 12, 2));
      wav.bits_per_sample = static_cast<std::uint16_t>(read_le(bytes, body + 14, 2));
      have_format = true;
    } else if (tag_at(bytes, at, "data")) {
      if (!have_format) throw std::runtime_error("the data chunk comes before the fmt chunk");
      if (wav.bits_per_sample != 16) throw std::runtime_error("not 16-bit samples");
      wav.data_size = size;
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(read_le(bytes, body + i, 2))));
      }
      have_data = true;
    }
    at = body + size + (size & 1U);  // chunks are padded to an even size
  }
  if (!have_format || !have_data) throw std::runtime_error("no fmt or no data chunk");
  return wav;
}

inline WavFile read_wav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parse_wav(bytes);
}

// Checks that `wav` is in the game's sound format (16-bit PCM, one channel, 44,100
// samples a second) and that its sizes agree with each other and with the file.
inline void expect_game_format(const WavFile& wav) {
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.sample_rate, 44100U);
  EXPECT_EQ(wav.bits_per_sample, 16);
  EXPECT_EQ(wav.block_align, 2);
  EXPECT_EQ(wav.byte_rate, 88200U);
  EXPECT_EQ(wav.data_size, 2 * wav.samples.size());
  EXPECT_EQ(wav.riff_size + 8, wav.file_size);
}

}  // namespace wayfarrow::synth::testing
