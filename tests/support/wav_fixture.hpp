#pragma once
// Small sound files for the sound tests, written by the test itself: a RIFF WAVE of
// 16-bit little-endian samples with the format fields given (the game's own format by
// default), optionally with an extra chunk before the samples. Also a constant tone and
// a ramp to fill them with.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wayfarrow::testing {

struct WavFormat {
  std::uint16_t encoding = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t rate = 44100;
  std::uint16_t bits = 16;
  bool extra_chunk = false;  // an odd-sized LIST chunk before "data"
};

inline void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

inline void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The bytes of a WAVE file holding `samples`.
inline std::string wav_bytes(const std::vector<std::int16_t>& samples, WavFormat format = {}) {
  std::string body;
  body += "WAVE";
  body += "fmt ";
  put32(body, 16);
  put16(body, format.encoding);
  put16(body, format.channels);
  put32(body, format.rate);
  put32(body, format.rate * format.channels * format.bits / 8);
  put16(body, static_cast<std::uint16_t>(format.channels * format.bits / 8));
  put16(body, format.bits);
  if (format.extra_chunk) {
    body += "LIST";
    put32(body, 3);
    body += "abc";
    body += '\0';  // the pad byte of an odd chunk
  }
  body += "data";
  put32(body, static_cast<std::uint32_t>(samples.size() * 2));
  for (const std::int16_t s : samples) put16(body, static_cast<std::uint16_t>(s));
  std::string file = "RIFF";
  put32(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

inline void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void write_wav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      WavFormat format = {}) {
  write_bytes(file, wav_bytes(samples, format));
}

// `count` samples all of `level`.
inline std::vector<std::int16_t> tone(std::size_t count, std::int16_t level) {
  return std::vector<std::int16_t>(count, level);
}

// 0, 1, 2, ... wrapping in 16 bits: every sample tells its place.
inline std::vector<std::int16_t> ramp(std::size_t count) {
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(i);
  return samples;
}

}  // namespace wayfarrow::testing
