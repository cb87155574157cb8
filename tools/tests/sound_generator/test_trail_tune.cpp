#include "trail_tune.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/sound/sound_cue.hpp"
#include "sound_measures.hpp"
#include "wav_reader.hpp"
#include "../built_files.hpp"

namespace {

using wayfarrow::synth::TRAIL_TUNE_BARS;
using wayfarrow::synth::TRAIL_TUNE_BEATS_PER_BAR;
using wayfarrow::synth::TRAIL_TUNE_TEMPO_BPM;
namespace measure = wayfarrow::synth::testing;

// 50 ms either side of the seam is "at the seam"; loudness is taken over 10 ms windows.
constexpr std::size_t NEAR_SEAM = 2205;
constexpr std::size_t WINDOW = 441;

// The tune played twice over, measured at the join and everywhere else in it.
struct SeamMeasures {
  int seam_step = 0;  // the largest sample-to-sample step near the join
  int other_step = 0;  // ... anywhere else in the tune
  double seam_energy = 0.0;  // the loudest short window near the join (sum of squares)
  double other_energy = 0.0;
  double seam_edge_energy = 0.0;  // the same for the steps (a click is all edge)
  double other_edge_energy = 0.0;
};

SeamMeasures measure_seam(const std::vector<std::int16_t>& tune) {
  std::vector<double> twice(tune.begin(), tune.end());
  twice.insert(twice.end(), tune.begin(), tune.end());
  const std::size_t join = tune.size();
  const auto near = [&](std::size_t at) { return at + NEAR_SEAM >= join && at < join + NEAR_SEAM; };

  SeamMeasures m;
  for (std::size_t i = 0; i + 1 < twice.size(); ++i) {
    const int step = static_cast<int>(std::abs(twice[i + 1] - twice[i]));
    if (near(i)) {
      m.seam_step = std::max(m.seam_step, step);
    } else if (i >= NEAR_SEAM && i + NEAR_SEAM < join) {
      m.other_step = std::max(m.other_step, step);
    }
  }
  for (std::size_t start = NEAR_SEAM; start + WINDOW + 1 < join + NEAR_SEAM; start += WINDOW / 2) {
    double energy = 0.0;
    double edge_energy = 0.0;
    for (std::size_t i = start; i < start + WINDOW; ++i) {
      energy += twice[i] * twice[i];
      edge_energy += (twice[i + 1] - twice[i]) * (twice[i + 1] - twice[i]);
    }
    const bool at_seam = near(start) || near(start + WINDOW);
    double& loudest = at_seam ? m.seam_energy : m.other_energy;
    double& edgiest = at_seam ? m.seam_edge_energy : m.other_edge_energy;
    loudest = std::max(loudest, energy);
    edgiest = std::max(edgiest, edge_energy);
  }
  return m;
}

bool seamless(const SeamMeasures& m) {
  return m.seam_step <= m.other_step && m.seam_energy <= m.other_energy && m.seam_edge_energy <= m.other_edge_energy;
}

const std::vector<std::int16_t>& built_tune() {
  static const std::vector<std::int16_t> samples = [] {
    const auto file = std::filesystem::path(wayfarrow::testing::built_sound_folder()) / wayfarrow::sound::TRAIL_TUNE_FILE;
    return measure::read_wav(file).samples;
  }();
  return samples;
}

TEST(TrailTuneTest, BuiltFileIsMonoSixteenBitPcmWithConsistentSizes) {
  const auto file = std::filesystem::path(wayfarrow::testing::built_sound_folder()) / wayfarrow::sound::TRAIL_TUNE_FILE;
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  const auto wav = measure::read_wav(file);
  measure::expect_game_format(wav);
  EXPECT_EQ(wav.samples, wayfarrow::synth::render_trail_tune());
}

TEST(TrailTuneTest, LastsWholeBarsQuietlyBelowEverything) {
  const auto& tune = built_tune();
  const double samples_per_bar = 44100.0 * 60.0 / TRAIL_TUNE_TEMPO_BPM * TRAIL_TUNE_BEATS_PER_BAR;
  EXPECT_DOUBLE_EQ(static_cast<double>(tune.size()), samples_per_bar * TRAIL_TUNE_BARS);
  EXPECT_GE(measure::seconds(tune), 16.0);
  EXPECT_LE(measure::seconds(tune), 40.0);
  EXPECT_NEAR(measure::peak_dbfs(tune), -12.0, 1.0);
  EXPECT_GE(measure::rms_dbfs(tune), -40.0);
  // No stretch of a second without a sound.
  for (std::size_t start = 0; start + 44100 <= tune.size(); start += 22050) {
    const std::vector<std::int16_t> second(tune.begin() + static_cast<std::ptrdiff_t>(start),
                                           tune.begin() + static_cast<std::ptrdiff_t>(start + 44100));
    ASSERT_GT(measure::peak_dbfs(second), -40.0) << "silent from sample " << start;
  }
}

TEST(TrailTuneTest, LoopedTwiceItsSeamHasNoStepOrBurstBeyondTheTunesOwn) {
  const SeamMeasures m = measure_seam(built_tune());
  EXPECT_LE(m.seam_step, m.other_step);
  EXPECT_LE(m.seam_energy, m.other_energy);
  EXPECT_LE(m.seam_edge_energy, m.other_edge_energy);
  EXPECT_GT(m.other_step, 0);
}

// The seam check catches a loop joined at the wrong place: the tune cut just after its
// loudest sample clicks back to its start, and a burst laid over the start is louder
// than anything in the tune.
TEST(TrailTuneTest, SeamCheckFailsForALoopThatClicksOrBursts) {
  const auto& tune = built_tune();
  const auto loudest = std::max_element(tune.begin() + static_cast<std::ptrdiff_t>(tune.size() / 4),
                                        tune.end() - static_cast<std::ptrdiff_t>(tune.size() / 4),
                                        [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
  const std::vector<std::int16_t> cut(tune.begin(), loudest + 1);
  const SeamMeasures cut_m = measure_seam(cut);
  EXPECT_GT(cut_m.seam_step, cut_m.other_step);
  EXPECT_GT(cut_m.seam_edge_energy, cut_m.other_edge_energy);
  EXPECT_FALSE(seamless(cut_m));

  std::vector<std::int16_t> burst = tune;
  for (std::size_t i = 0; i < 441; ++i) burst[i] = static_cast<std::int16_t>(i % 40 < 20 ? 8000 : -8000);
  const SeamMeasures burst_m = measure_seam(burst);
  EXPECT_GT(burst_m.seam_energy, burst_m.other_energy);
  EXPECT_FALSE(seamless(burst_m));

  EXPECT_TRUE(seamless(measure_seam(tune)));
}

}  // namespace
