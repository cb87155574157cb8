// The sound generator: writes the game's cues and its trail tune as WAV files.
//
//   sound_generator --out DIR
//
// The build passes bin/sounds. Every sound is made here from square, triangle and noise
// sources; nothing is recorded or read from elsewhere, and every run writes the same
// bytes.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/console.hpp"
#include "core/sound/sound_cue.hpp"
#include "cues.hpp"
#include "trail_tune.hpp"
#include "wav_writer.hpp"

namespace {

using wayfarrow::base::console_line;
namespace fs = std::filesystem;
namespace sound = wayfarrow::sound;
namespace synth = wayfarrow::synth;

void write(const fs::path& folder, std::string_view name, std::span<const std::int16_t> samples) {
  const fs::path file = folder / name;
  synth::write_wav(file, samples);
  const double seconds = static_cast<double>(samples.size()) / sound::SOUND_SAMPLE_RATE;
  console_line("[Sounds] Wrote " + file.string() + " (" + std::to_string(seconds).substr(0, 5) + " s)");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() != 2 || args[0] != "--out") {
    console_line("Usage: sound_generator --out DIR");
    return 2;
  }
  const fs::path folder(args[1]);
  try {
    for (std::size_t i = 0; i < sound::SOUND_CUE_COUNT; ++i) {
      const auto cue = static_cast<sound::SoundCue>(i);
      write(folder, sound::cue_file(cue), synth::render_cue(cue));
    }
    write(folder, sound::TRAIL_TUNE_FILE, synth::render_trail_tune());
  } catch (const std::exception& error) {
    console_line(std::string("[Sounds] Could not write the sounds: ") + error.what());
    return 1;
  }
  return 0;
}
