/*
 * Loads each sound cue's file from a folder into 16-bit samples, recording one problem per cue
 * that is missing, too big or not a readable WAVE. read_file_head gives a file's full size and at
 * most a limited number of its first bytes. read_cue_bank checks the size first, then the WAVE
 * layout, and only then decodes the samples into the cue's slot.
 */
#include "game/ui/sound/cue_bank.hpp"

#include <fstream>
#include <system_error>
#include <variant>

#include "game/ui/sound/wav_layout.hpp"

namespace wayfarrow::ui {

namespace {

// A WAVE header with a few extra chunks fits in this; the samples follow.
constexpr std::size_t CUE_HEADER_BYTES = 4096;

}  // namespace

int CueBank::usable() const {
  int count = 0;
  // A cue whose file failed keeps an empty vector, so it is not counted.
  for (const auto& cue : samples) count += cue.empty() ? 0 : 1;
  return count;
}

std::optional<FileHead> read_file_head(const std::filesystem::path& file, std::size_t limit) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  FileHead head;
  head.size = static_cast<std::size_t>(size);
  // `size` is the whole file's size from the file system; only up to `limit` bytes of it are read.
  head.bytes.resize(std::min<std::size_t>(limit, head.size));
  in.read(reinterpret_cast<char*>(head.bytes.data()), static_cast<std::streamsize>(head.bytes.size()));
  // Trims the buffer when fewer bytes arrived than asked for.
  head.bytes.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

CueBank read_cue_bank(const std::filesystem::path& folder) {
  CueBank bank;
  // Header room plus two bytes for each sample at the cue sample rate for MAX_CUE_SECONDS.
  constexpr std::size_t max_bytes = CUE_HEADER_BYTES + 2u * sound::SOUND_SAMPLE_RATE * MAX_CUE_SECONDS;
  for (std::size_t i = 0; i < sound::SOUND_CUE_COUNT; ++i) {
    const std::string name(sound::SOUND_CUE_FILES[i]);
    const std::optional<FileHead> file = read_file_head(folder / name, max_bytes + 1);
    if (!file) {
      bank.problems.push_back({name, "missing"});
      continue;
    }
    // Judged by the file's full size, so an oversized file is turned away without decoding
    // anything.
    if (file->size > max_bytes) {
      bank.problems.push_back({name, "longer than " + std::to_string(MAX_CUE_SECONDS) + " seconds"});
      continue;
    }
    const auto layout = read_wav_layout(file->bytes, file->bytes.size());
    if (const std::string* reason = std::get_if<std::string>(&layout)) {
      bank.problems.push_back({name, *reason});
      continue;
    }
    const WavLayout& where = std::get<WavLayout>(layout);
    std::vector<std::int16_t>& samples = bank.samples[i];
    samples.resize(where.sample_count);
    // The data chunk starts at the layout's offset and holds two bytes for each sample.
    decode_samples(std::span(file->bytes).subspan(where.data_offset, where.sample_count * 2), samples.data());
  }
  return bank;
}

}  // namespace wayfarrow::ui
