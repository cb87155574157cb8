#include "cues.hpp"

#include <gtest/gtest.h>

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

using wayfarrow::sound::SoundCue;
using wayfarrow::synth::render_cue;
namespace measure = wayfarrow::synth::testing;

struct CueBounds {
  SoundCue cue;
  const char* name;
  double min_s;
  double max_s;
  double max_peak_dbfs;
};

// How long each cue may be and how loud it may peak. A click must be short; the day's
// rumble and the landmark's fanfare well under two seconds; victory and defeat are
// allowed a few seconds. No cue louder than -3 dBFS.
const CueBounds CUES[] = {
    {SoundCue::TRAVEL_DAY, "travel day", 0.8, 2.0, -5.0},
    {SoundCue::EVENT_DUE, "event due", 0.3, 1.2, -3.0},
    {SoundCue::CHOICE_TAKEN, "choice taken", 0.03, 0.2, -5.0},
    {SoundCue::CHECK_PASSED, "check passed", 0.4, 1.5, -3.0},
    {SoundCue::CHECK_FAILED, "check failed", 0.4, 1.8, -3.0},
    {SoundCue::LANDMARK_REACHED, "landmark", 0.8, 2.0, -3.0},
    {SoundCue::VICTORY, "victory", 2.0, 6.0, -3.0},
    {SoundCue::DEFEAT, "defeat", 2.0, 6.0, -3.0},
    // The hunt's cues come often and play over one another: each well under a second.
    {SoundCue::HUNT_SHOT, "hunt shot", 0.15, 0.8, -3.0},
    {SoundCue::HUNT_HIT, "hunt hit", 0.3, 1.0, -5.0},
    {SoundCue::HUNT_MISS, "hunt miss", 0.2, 1.0, -5.0},
};

TEST(CuesTest, EveryCueIsAudibleWithinItsLengthAndNeverClips) {
  ASSERT_EQ(std::size(CUES), wayfarrow::sound::SOUND_CUE_COUNT);
  for (const CueBounds& c : CUES) {
    SCOPED_TRACE(c.name);
    const std::vector<std::int16_t> samples = render_cue(c.cue);
    EXPECT_GE(measure::seconds(samples), c.min_s);
    EXPECT_LE(measure::seconds(samples), c.max_s);
    EXPECT_LE(measure::peak_dbfs(samples), c.max_peak_dbfs);
    // Clearly audible: loud at its peak and not a lone spike.
    EXPECT_GE(measure::peak_dbfs(samples), -10.0);
    EXPECT_GE(measure::rms_dbfs(samples), -30.0);
    for (const std::int16_t sample : samples) ASSERT_LT(std::abs(static_cast<int>(sample)), 32767);
    // Starts from silence and dies away, so it neither clicks on nor off.
    EXPECT_LT(std::abs(static_cast<int>(samples.front())), 300);
    EXPECT_LT(std::abs(static_cast<int>(samples.back())), 300);
  }
}

TEST(CuesTest, CuesDifferFromEachOther) {
  for (const CueBounds& a : CUES) {
    for (const CueBounds& b : CUES) {
      if (&a < &b) {
        EXPECT_NE(render_cue(a.cue), render_cue(b.cue)) << a.name << " and " << b.name;
      }
    }
  }
}

// The build wrote each cue under the name the game looks for, and the file holds what
// the generator renders now.
TEST(CuesTest, BuiltFilesHoldTheCuesUnderTheGamesNames) {
  const std::filesystem::path folder = wayfarrow::testing::built_sound_folder();
  for (const CueBounds& c : CUES) {
    SCOPED_TRACE(c.name);
    const auto file = folder / wayfarrow::sound::cue_file(c.cue);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const auto wav = measure::read_wav(file);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, wayfarrow::sound::SOUND_CHANNELS);
    EXPECT_EQ(wav.sample_rate, static_cast<std::uint32_t>(wayfarrow::sound::SOUND_SAMPLE_RATE));
    EXPECT_EQ(wav.bits_per_sample, wayfarrow::sound::SOUND_BITS_PER_SAMPLE);
    EXPECT_EQ(wav.samples, render_cue(c.cue));
  }
}

}  // namespace
