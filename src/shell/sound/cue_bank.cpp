/*
 * Reads each cue file named in SOUND_CUE_FILES whole, checks its size and WAVE layout, and decodes
 * its 16-bit samples into the bank's slot of the same index; a file failing any step leaves that
 * slot empty and adds one problem with its reason.
 */
#include "shell/sound/cue_bank.hpp"

#include <variant>

#include "shell/sound/file_head.hpp"
#include "shell/sound/wav_layout.hpp"

namespace wayfarrow::ui {

int CueBank::usable() const {
  int count = 0;
  for (const auto& cue : samples) count += cue.empty() ? 0 : 1;
  return count;
}

CueBank read_cue_bank(const std::filesystem::path& folder) {
  CueBank bank;
  // The WAVE header plus two bytes per sample for MAX_CUE_SECONDS of sound.
  constexpr std::size_t max_bytes = WAV_HEADER_BYTES + 2u * sound::SOUND_SAMPLE_RATE * MAX_CUE_SECONDS;
  for (std::size_t i = 0; i < sound::SOUND_CUE_COUNT; ++i) {
    const std::string name(sound::SOUND_CUE_FILES[i]);
    const std::optional<FileHead> file = read_file_head(folder / name, max_bytes + 1);
    if (!file) {
      bank.problems.push_back({name, "missing"});
      continue;
    }
    // file->size is the whole file's size from the filesystem, so a long file is refused before
    // its bytes are parsed.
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
    decode_samples(std::span(file->bytes).subspan(where.data_offset, where.sample_count * 2), samples.data());
  }
  return bank;
}

}  // namespace wayfarrow::ui
