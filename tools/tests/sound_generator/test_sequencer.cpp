/*
 * Checks the path from score to sound. phrase turns note names and beat lengths into timed notes.
 * The sequencer places the notes on whole samples at the tempo and renders each part through its
 * instrument into a Mix. That mix either runs until the last release ends or is wrapped into a
 * fixed loop. Mix then scales the result to 16-bit PCM at a chosen peak level.
 */
#include "sequencer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "mixer.hpp"
#include "pitch.hpp"
#include "score.hpp"
#include "voice.hpp"

namespace {

using namespace wayfarrow::synth;

// With no decay and full sustain, a held note stays at full level, and its 0.05 s release sets the
// note lengths in the tests below.
const Instrument ORGAN{.waveform = Waveform::TRIANGLE,
                       .envelope = {.attack_s = 0.01, .decay_s = 0.0, .sustain = 1.0, .release_s = 0.05},
                       .gate = 1.0};

double sum(std::span<const double> samples) { return std::accumulate(samples.begin(), samples.end(), 0.0); }

TEST(ScoreTest, PhraseLaysNotesEndToEndAndRestsLeaveGaps) {
  // Worked: starting at beat 2.0, C4 takes one beat, the rest half a beat, so E4 starts at 3.5
  // with velocity 0.6 and G4 at 4.0. The rest itself produces no note.
  const auto notes = phrase(2.0, {{"C4", 1.0}, {"-", 0.5}, {"E4", 0.5, 0.6}, {"G4", 2.0}});
  ASSERT_EQ(notes.size(), 3U);
  EXPECT_DOUBLE_EQ(notes[0].start_beat, 2.0);
  EXPECT_DOUBLE_EQ(notes[1].start_beat, 3.5);
  EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
  EXPECT_DOUBLE_EQ(notes[1].velocity, 0.6);
  EXPECT_DOUBLE_EQ(notes[1].hz, pitch_hz("E4"));
  EXPECT_DOUBLE_EQ(notes[2].start_beat, 4.0);
  // One unknown name makes the whole phrase throw.
  EXPECT_THROW(phrase(0, {{"C4", 1.0}, {"X4", 1.0}}), std::invalid_argument);
}

TEST(SequencerTest, BeatsLandOnWholeSamplesAtTheTempo) {
  const Score score{.tempo_bpm = 100.0, .beats_per_bar = 4, .bars = 16};
  // At 100 bpm a beat lasts 0.6 s, which is 26460 samples; half a beat is 13230.
  EXPECT_EQ(sample_at_beat(score, 1.0), 26460U);
  EXPECT_EQ(sample_at_beat(score, 0.5), 13230U);
  // The loop length is bars × beats_per_bar × samples per beat.
  EXPECT_EQ(loop_length(score), 16U * 4U * 26460U);
}

TEST(SequencerTest, OneShotLastsUntilTheLastReleaseEnds) {
  const Score score{.tempo_bpm = 120.0, .parts = {{ORGAN, phrase(0, {{"A3", 1.0}, {"C4", 0.5}})}}};
  const Mix mix = render_score(score, Timeline::ONE_SHOT);
  // The second note starts at 0.5 s, is held 0.25 s and released in 0.05 s.
  EXPECT_NEAR(static_cast<double>(mix.samples().size()), 0.8 * 44100.0, 2.0);
  EXPECT_FALSE(mix.loops());
  // 200 samples before the end, the 2205-sample release is still under way, so the level is not
  // yet zero.
  EXPECT_GT(std::abs(mix.samples()[mix.samples().size() - 200]), 0.0);
}

TEST(SequencerTest, LoopWrapsWhatRunsPastItsEndIntoItsStart) {
  // One bar of 4 beats at 120 bpm (2 s); a note from beat 3.5 held for a whole beat runs
  // a quarter second plus its release past the end.
  const std::vector<Note> late = phrase(3.5, {{"A3", 1.0}});
  const Score loop_score{.tempo_bpm = 120.0, .beats_per_bar = 4, .bars = 1, .parts = {{ORGAN, late}}};
  const Score shot_score{.tempo_bpm = 120.0, .parts = {{ORGAN, late}}};
  const Mix loop = render_score(loop_score, Timeline::LOOP);
  const Mix shot = render_score(shot_score, Timeline::ONE_SHOT);
  // One bar of 4 beats at 120 bpm is 2 s, or 88200 samples.
  const std::size_t length = loop_length(loop_score);
  ASSERT_EQ(loop.samples().size(), length);
  ASSERT_GT(shot.samples().size(), length);
  // The tail past the end is the loop's start; the note's own start stays where it was.
  const std::size_t tail = shot.samples().size() - length;
  // The first tail samples of the loop must equal what the one-shot plays after the loop's length.
  for (std::size_t i = 0; i < tail; ++i) ASSERT_DOUBLE_EQ(loop.samples()[i], shot.samples()[length + i]) << i;
  // The wrapped tail must not change the end of the loop.
  EXPECT_DOUBLE_EQ(loop.samples()[length - 1], shot.samples()[length - 1]);
  // Nothing is lost or doubled.
  EXPECT_NEAR(sum(loop.samples()), sum(shot.samples()), 1e-6);
}

TEST(VoiceTest, NoteStartsAndEndsInSilenceAndSlidesToItsTarget) {
  const NoteSound slide{.gate_s = 0.5, .hz = 200.0, .slide_to_hz = 400.0};
  const auto samples = render_note(ORGAN, slide);
  // The 0.5 s gate plus the 0.05 s release gives 0.55 s, rounded up to a whole sample.
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::ceil(0.55 * 44100.0)));
  EXPECT_LT(std::abs(samples.front()), 1e-9);
  EXPECT_LT(std::abs(samples.back()), 0.01);
  // Upward crossings in the first and last tenth of the held part: about 200 and 400 Hz.
  auto crossings = [&](std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) count += (samples[i - 1] < 0.0 && samples[i] >= 0.0) ? 1 : 0;
    return count;
  };
  // 2205 samples is 0.05 s. 210 and 390 Hz are the mean pitches over the first and last tenth of a
  // straight 200-to-400 Hz slide.
  EXPECT_NEAR(crossings(0, 2205), 0.05 * 210.0, 2.0);
  EXPECT_NEAR(crossings(19845, 22050), 0.05 * 390.0, 2.0);
}

TEST(MixTest, PcmPeaksAtTheChosenLevelAndSilenceStaysSilent) {
  Mix mix;
  const std::vector<double> sound{0.0, 2.0, -4.0, 1.0};
  // Adding the sound at offset 3 grows the mix to 7 samples, so the -4 lands at index 5.
  mix.add(sound, 3);
  ASSERT_EQ(mix.samples().size(), 7U);
  EXPECT_DOUBLE_EQ(mix.peak(), 4.0);
  struct Case {
    double dbfs;
    std::int16_t loudest;
  };
  // -6 dBFS is 32767 × 10^(-6/20) ≈ 16422, and -12 dBFS is ≈ 8231. A +3 dBFS request is expected
  // to give the same full-scale 32767 as 0 dBFS.
  for (const Case& c : {Case{0.0, -32767}, Case{-6.0, -16422}, Case{-12.0, -8231}, Case{3.0, -32767}}) {
    SCOPED_TRACE(c.dbfs);
    const auto pcm = mix.to_pcm16(c.dbfs);
    ASSERT_EQ(pcm.size(), 7U);
    EXPECT_EQ(pcm[5], c.loudest);
    // The 2.0 at index 4 is half the peak with the opposite sign.
    EXPECT_NEAR(pcm[4], -c.loudest / 2.0, 1.0);
    EXPECT_EQ(pcm[0], 0);
  }
  // An empty mix gives no samples.
  EXPECT_EQ(Mix().to_pcm16(-6.0).size(), 0U);
  // A silent loop of 10 samples has a peak of 0 and must still give 10 zeros.
  const auto silent = Mix::loop(10).to_pcm16(-6.0);
  EXPECT_EQ(silent, std::vector<std::int16_t>(10, 0));
}

}  // namespace
