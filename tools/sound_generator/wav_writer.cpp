/*
 * Serialises 16-bit samples into a 44-byte RIFF WAVE header followed by the data chunk, all in
 * memory, then writes the bytes to a temporary file beside the target and renames it onto the
 * target.
 */
#include "wav_writer.hpp"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/sound/sound_cue.hpp"

namespace wayfarrow::synth {
namespace {

void put_text(std::vector<std::uint8_t>& bytes, std::string_view text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// Little-endian, low byte first: 0x1234 is written as 0x34, 0x12.
void put_u16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU));
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFU));
}

void put_u32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  // The low 16 bits go first, which keeps the whole 32-bit value little-endian.
  put_u16(bytes, value & 0xFFFFU);
  put_u16(bytes, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> wav_bytes(std::span<const std::int16_t> samples) {
  constexpr std::uint32_t channels = sound::SOUND_CHANNELS;
  constexpr std::uint32_t bits = sound::SOUND_BITS_PER_SAMPLE;
  constexpr std::uint32_t rate = sound::SOUND_SAMPLE_RATE;
  // Bytes per sample frame; with one channel of 16 bits it is 2.
  constexpr std::uint32_t block_align = channels * bits / 8;
  const auto data_size = static_cast<std::uint32_t>(samples.size() * block_align);

  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + data_size);
  put_text(bytes, "RIFF");
  // The RIFF size counts everything after these first 8 bytes: the other 36 header bytes plus the
  // data.
  put_u32(bytes, 36 + data_size);
  put_text(bytes, "WAVE");
  put_text(bytes, "fmt ");
  put_u32(bytes, 16);  // the chunk's size
  put_u16(bytes, 1);   // PCM
  put_u16(bytes, channels);
  put_u32(bytes, rate);
  put_u32(bytes, rate * block_align);  // bytes a second
  put_u16(bytes, block_align);
  put_u16(bytes, bits);
  put_text(bytes, "data");
  put_u32(bytes, data_size);
  // The cast keeps the two's-complement bits, so -1 is written as 0xFF, 0xFF.
  for (const std::int16_t sample : samples) put_u16(bytes, static_cast<std::uint16_t>(sample));
  return bytes;
}

void write_wav(const std::filesystem::path& file, std::span<const std::int16_t> samples) {
  const std::vector<std::uint8_t> bytes = wav_bytes(samples);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::filesystem::path partial = file;
  // For example sounds/x.wav is written first as sounds/x.wav.partial.
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close(), so a failed open, write or flush all end up here; the removal's own
    // error is swallowed so the thrown error is the one reported.
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      throw std::runtime_error("cannot write " + partial.string());
    }
  }
  std::error_code renamed;
  // std::filesystem::rename replaces an existing file at `file`, so a rerun overwrites the earlier
  // output.
  std::filesystem::rename(partial, file, renamed);
  if (renamed) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw std::runtime_error("cannot write " + file.string() + ": " + renamed.message());
  }
}

}  // namespace wayfarrow::synth
