#pragma once
// The trail tune, read from its file a chunk at a time into a ring the audio callback
// plays from: the tune is never held whole, and the callback never touches the file.
// At the tune's end the reading goes round to its first sample, so it loops for as long
// as the game runs (the file is made to run on from its end into its start).
//
// Used by the sound thread only (the ring's producer side). Pure C++, no SDL.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "shell/sound/spsc_ring.hpp"
#include "shell/sound/wav_layout.hpp"

namespace wayfarrow::ui {

// About a second and a half of the tune: enough to ride out a slow disk.
using TuneRing = SpscRing<std::int16_t, 1u << 16>;

class TuneStream {
 public:
  // Samples read per file read.
  static constexpr std::size_t CHUNK_SAMPLES = 4096;

  // Opens the tune at `file`; the reason when it cannot be played.
  static std::variant<std::unique_ptr<TuneStream>, std::string> open(const std::filesystem::path& file);

  // Tops `ring` up from where the last fill stopped. False once a read has failed; the
  // stream puts nothing more in after that.
  bool fill(TuneRing& ring);

  std::size_t sample_count() const { return layout_.sample_count; }

 private:
  TuneStream(std::ifstream file, WavLayout layout);
  bool read_chunk();

  std::ifstream file_;
  WavLayout layout_;
  std::size_t position_ = 0;  // the next sample to read, from the tune's start
  bool failed_ = false;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::int16_t> chunk_;
  std::size_t chunk_used_ = 0;  // samples of chunk_ already in the ring
};

}  // namespace wayfarrow::ui
