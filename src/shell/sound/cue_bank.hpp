#pragma once
// The samples of the cues, read whole from the sound folder: each is short (a
// few seconds at most, MAX_CUE_SECONDS), so the audio callback plays it from memory.
// A missing or unusable file leaves its cue silent and gives a reason; the others still
// play. Read once, on the sound thread, before the device starts; never changed after,
// so the callback reads it without a lock. Pure C++, no SDL.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/sound/sound_cue.hpp"

namespace wayfarrow::ui {

// A longer cue file is not one of ours.
inline constexpr int MAX_CUE_SECONDS = 10;

// What reading one sound file gave: why it is not usable, or nothing when it is.
struct SoundFileProblem {
  std::string file;    // the file's name inside the sound folder
  std::string reason;  // "missing", "not a WAVE file", ...
};

struct CueBank {
  std::array<std::vector<std::int16_t>, sound::SOUND_CUE_COUNT> samples;
  std::vector<SoundFileProblem> problems;

  // How many cues have samples.
  int usable() const;
};

// Reads every cue file from `folder`.
CueBank read_cue_bank(const std::filesystem::path& folder);

}  // namespace wayfarrow::ui
