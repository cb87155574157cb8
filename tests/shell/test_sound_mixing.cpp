// The pieces of the sound that need no device: the WAVE header reader, the lock-free
// ring, the cue bank, the tune stream that loops, and the mixer that adds cues to the
// tune with volume, mute and saturation.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <variant>

#include "shell/sound/cue_bank.hpp"
#include "shell/sound/sound_mixer.hpp"
#include "shell/sound/spsc_ring.hpp"
#include "shell/sound/tune_stream.hpp"
#include "shell/sound/wav_layout.hpp"
#include "support/temp_dir.hpp"
#include "support/wav_fixture.hpp"

namespace wayfarrow::ui {
namespace {

using sound::SoundCue;
using wayfarrow::testing::ramp;
using wayfarrow::testing::tone;
using wayfarrow::testing::WavFormat;

// The span borrows the string's bytes, so the string must outlive it, as c.bytes does through each
// loop turn.
std::span<const std::uint8_t> as_bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(WavLayout, ReadsOurFormatAndRefusesEveryOther) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t file_size;  // 0: the bytes' own size
    std::optional<WavLayout> expected;
  };
  const std::string good = testing::wav_bytes(ramp(100));
  const std::string with_list = testing::wav_bytes(ramp(100), WavFormat{.extra_chunk = true});
  // The plain header puts the samples at 44, and the extra chunk moves them to 56. Cut to 44 + 51
  // bytes, the data holds 25 whole two-byte samples and the odd byte is dropped. With the full
  // file size given, 100 samples are reported although only 60 bytes are in hand.
  const Case cases[] = {
      {"ours", good, 0, WavLayout{44, 100}},
      {"an odd chunk before the samples", with_list, 0, WavLayout{56, 100}},
      {"cut short: what is there plays", good.substr(0, 44 + 51), 0, WavLayout{44, 25}},
      {"a head shorter than the file", good.substr(0, 60), good.size(), WavLayout{44, 100}},
      {"stereo", testing::wav_bytes(ramp(100), WavFormat{.channels = 2}), 0, std::nullopt},
      {"48 kHz", testing::wav_bytes(ramp(100), WavFormat{.rate = 48000}), 0, std::nullopt},
      {"8-bit", testing::wav_bytes(ramp(100), WavFormat{.bits = 8}), 0, std::nullopt},
      {"floating point", testing::wav_bytes(ramp(100), WavFormat{.encoding = 3}), 0, std::nullopt},
      {"no samples", testing::wav_bytes({}), 0, std::nullopt},
      {"not RIFF", "RIFX" + good.substr(4), 0, std::nullopt},
      {"a PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 0, std::nullopt},
      {"empty", "", 0, std::nullopt},
      {"the header alone", good.substr(0, 12), 0, std::nullopt},
      {"samples before their format", std::string("RIFF\x10\0\0\0WAVEdata\x04\0\0\0abcd", 24), 0, std::nullopt},
      {"a chunk claiming 4 GB", std::string("RIFF\x10\0\0\0WAVEjunk\xff\xff\xff\xff", 20), 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A file_size of 0 in a case means the bytes' own size.
    const auto read = read_wav_layout(as_bytes(c.bytes), c.file_size == 0 ? c.bytes.size() : c.file_size);
    if (c.expected) {
      ASSERT_TRUE(std::holds_alternative<WavLayout>(read)) << std::get<std::string>(read);
      EXPECT_EQ(std::get<WavLayout>(read).data_offset, c.expected->data_offset);
      EXPECT_EQ(std::get<WavLayout>(read).sample_count, c.expected->sample_count);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(read));
      // A refusal always carries a reason.
      EXPECT_FALSE(std::get<std::string>(read).empty());
    }
  }
}

TEST(SpscRing, KeepsOrderRefusesWhenFullAndWrapsAround) {
  SpscRing<int, 8> ring;
  // Capacity 8: eight pushes succeed and the ninth is refused.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(ring.push(i));
  EXPECT_FALSE(ring.push(8)) << "full";
  EXPECT_EQ(ring.free_space(), 0u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ring.pop(), i);
  const int more[] = {8, 9, 10, 11, 12, 13};
  // After 5 pops there are 5 free slots, so 8 to 12 go in and 13 is dropped.
  EXPECT_EQ(ring.push_some(more, 6), 5u) << "only the room there is";
  int out[16] = {};
  // The ring now holds 5 to 12, and the pop crosses the wrap point in order.
  EXPECT_EQ(ring.pop_some(out, 16), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], i + 5);
  // Empty, pop returns no value.
  EXPECT_FALSE(ring.pop());
}

// One thread puts in, another takes out, as the main thread and the audio callback do;
// every value arrives once, in order (and the thread sanitizer watches the crossing).
TEST(SpscRing, CarriesValuesBetweenTwoThreadsInOrder) {
  // 64 slots for 200000 values force many wrap-arounds and many full and empty waits on both
  // sides.
  SpscRing<std::uint32_t, 64> ring;
  constexpr std::uint32_t COUNT = 200000;
  std::thread producer([&ring] {
    // The producer spins while the ring is full, and only advances once a push succeeds.
    for (std::uint32_t i = 0; i < COUNT;) {
      if (ring.push(i)) ++i;
    }
  });
  std::uint32_t expected = 0;
  bool in_order = true;
  while (expected < COUNT) {
    if (const auto value = ring.pop()) {
      in_order = in_order && *value == expected;
      ++expected;
    }
  }
  producer.join();
  EXPECT_TRUE(in_order);
}

TEST(CueBank, ReadsEveryCueAndNamesWhatIsMissingOrBroken) {
  testing::TempDir folder;
  for (std::size_t i = 0; i < sound::SOUND_CUE_COUNT; ++i) {
    // Cue i is a tone of 100 + i samples, so each slot's length shows which file filled it: slot 3
    // holds 103.
    testing::write_wav(folder.path() / std::string(sound::SOUND_CUE_FILES[i]), tone(100 + i, 1000));
  }
  const CueBank whole = read_cue_bank(folder.path());
  const int all = static_cast<int>(sound::SOUND_CUE_COUNT);
  EXPECT_EQ(whole.usable(), all);
  EXPECT_TRUE(whole.problems.empty());
  EXPECT_EQ(whole.samples[3].size(), 103u);

  // Four faults: a missing file, one that is not a WAVE file, a wrong sample rate, and one too
  // long.
  std::filesystem::remove(folder.path() / "victory.wav");
  testing::write_bytes(folder.path() / "defeat.wav", "not a sound");
  testing::write_wav(folder.path() / "landmark.wav", tone(100, 1), WavFormat{.rate = 22050});
  // Longer than a cue may be.
  testing::write_wav(folder.path() / "event_due.wav", tone(44100 * (MAX_CUE_SECONDS + 1), 1));
  const CueBank partial = read_cue_bank(folder.path());
  EXPECT_EQ(partial.usable(), all - 4);
  ASSERT_EQ(partial.problems.size(), 4u);
  EXPECT_EQ(partial.problems[0].file, "event_due.wav");
  EXPECT_EQ(partial.problems[1].file, "landmark.wav");
  EXPECT_EQ(partial.problems[2].file, "victory.wav");
  EXPECT_EQ(partial.problems[2].reason, "missing");
  EXPECT_EQ(partial.problems[3].reason, "not a WAVE file");
  // A broken file leaves its slot empty.
  EXPECT_TRUE(partial.samples[static_cast<std::size_t>(SoundCue::DEFEAT)].empty());
}

// The tune comes round from its end to its start with nothing lost or doubled, however
// the ring's room falls against the file's chunks.
TEST(TuneStream, LoopsWithoutAGapOrARepeat) {
  testing::TempDir folder;
  // Two chunks and 777 more, so the end of the file falls inside a chunk.
  const std::size_t length = TuneStream::CHUNK_SAMPLES * 2 + 777;
  testing::write_wav(folder.path() / "tune.wav", ramp(length), WavFormat{.extra_chunk = true});
  auto opened = TuneStream::open(folder.path() / "tune.wav");
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<TuneStream>>(opened));
  TuneStream& tune = *std::get<std::unique_ptr<TuneStream>>(opened);
  EXPECT_EQ(tune.sample_count(), length);
  TuneRing ring;
  std::vector<std::int16_t> heard;
  std::vector<std::int16_t> block(5000);
  // Three loops and ten samples more, so the stream wraps three times.
  while (heard.size() < length * 3 + 10) {
    // fill runs before each pop and must succeed on every turn.
    ASSERT_TRUE(tune.fill(ring));
    const std::size_t got = ring.pop_some(block.data(), block.size());
    heard.insert(heard.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
  }
  for (std::size_t i = 0; i < heard.size(); ++i) {
    // Each sample equals its index modulo the length, so a dropped or doubled sample shifts every
    // later value.
    ASSERT_EQ(heard[i], static_cast<std::int16_t>(i % length)) << "sample " << i;
  }
}

TEST(TuneStream, RefusesWhatItCannotPlay) {
  testing::TempDir folder;
  // A missing file gives exactly "missing", and other faults give some reason.
  EXPECT_EQ(std::get<std::string>(TuneStream::open(folder.path() / "none.wav")), "missing");
  testing::write_wav(folder.path() / "stereo.wav", ramp(10), WavFormat{.channels = 2});
  EXPECT_TRUE(std::holds_alternative<std::string>(TuneStream::open(folder.path() / "stereo.wav")));
  std::filesystem::create_directory(folder.path() / "folder.wav");
  EXPECT_TRUE(std::holds_alternative<std::string>(TuneStream::open(folder.path() / "folder.wav")));
}

// A mixer over a bank with a loud and a quiet cue, and a tune ring the test fills.
struct MixerBench {
  // VICTORY and DEFEAT are 30000 each, so together they pass the int16 limit. TRAVEL_DAY at 1000
  // gives exact level checks. Each tone is 4000 samples long.
  MixerBench() {
    bank.samples[static_cast<std::size_t>(SoundCue::VICTORY)] = tone(4000, 30000);
    bank.samples[static_cast<std::size_t>(SoundCue::DEFEAT)] = tone(4000, 30000);
    bank.samples[static_cast<std::size_t>(SoundCue::TRAVEL_DAY)] = tone(4000, 1000);
  }
  std::vector<std::int16_t> mix(std::size_t count) {
    std::vector<std::int16_t> out(count);
    mixer.mix(out.data(), count);
    return out;
  }
  CueBank bank;
  TuneRing tune;
  CueRing cues;
  MixerControls controls;
  MixerCounts counts;
  // Declared last, so every member it is built from is already constructed.
  SoundMixer mixer{bank, tune, cues, controls, counts};
};

TEST(SoundMixer, PlaysACueAtTheVolumeOnceTheLevelHasSettled) {
  MixerBench m;
  m.controls.volume = config::MAX_SOUND_VOLUME;
  m.mix(2000);  // the gain rises from silence over about 20 ms
  m.cues.push(static_cast<std::uint8_t>(SoundCue::TRAVEL_DAY));
  const auto out = m.mix(100);
  // At full volume with the gain settled, the cue comes out unchanged.
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(out[99], 1000);
  EXPECT_EQ(m.counts.cues_started[0].load(), 1u);
  EXPECT_EQ(m.counts.last_peak.load(), 1000);
  // Half the volume steps: a quarter of the gain.
  m.controls.volume = config::MAX_SOUND_VOLUME / 2;
  // This gives the gain time to settle again at the new volume.
  m.mix(2000);
  EXPECT_EQ(m.mix(1)[0], 250);
  // The cue ends and silence follows.
  m.mix(4000);
  EXPECT_EQ(m.mix(10), std::vector<std::int16_t>(10, 0));
}

TEST(SoundMixer, MutedItIsSilentAndUnmutedItComesBackSmoothly) {
  MixerBench m;
  m.controls.volume = config::MAX_SOUND_VOLUME;
  m.mix(2000);
  m.controls.muted = true;
  m.cues.push(static_cast<std::uint8_t>(SoundCue::VICTORY));
  // Mute is set before the cue is pushed, so the cue starts while the level is already falling.
  const auto fading = m.mix(2000);
  // Down over the first samples, never a jump to full, then nothing.
  EXPECT_LT(fading[0], 30000);
  EXPECT_EQ(fading.back(), 0);
  // Never rising at any step of the fade.
  for (std::size_t i = 1; i < fading.size(); ++i) ASSERT_LE(fading[i], fading[i - 1]);
  m.controls.muted = false;
  const auto rising = m.mix(1000);
  EXPECT_LT(rising[0], 100) << "no click";
  // 3000 samples in, the 4000-sample cue is still playing at full level.
  EXPECT_EQ(rising.back(), 30000);
}

TEST(SoundMixer, TwoLoudCuesSaturateInsteadOfWrappingRound) {
  MixerBench m;
  m.controls.volume = config::MAX_SOUND_VOLUME;
  m.mix(2000);
  m.cues.push(static_cast<std::uint8_t>(SoundCue::VICTORY));
  m.cues.push(static_cast<std::uint8_t>(SoundCue::DEFEAT));
  const auto out = m.mix(100);
  // 30000 + 30000 is held at 32767 rather than wrapping to a negative value.
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[99], 32767);
}

TEST(SoundMixer, CuesWithoutSamplesOrOutOfRangeAreNotPlayed) {
  MixerBench m;
  m.controls.volume = config::MAX_SOUND_VOLUME;
  // Neither the empty slot nor index 200, beyond the cues, starts anything.
  m.cues.push(static_cast<std::uint8_t>(SoundCue::EVENT_DUE));  // no samples in this bank
  m.cues.push(200);
  EXPECT_EQ(m.mix(100), std::vector<std::int16_t>(100, 0));
  for (const auto& started : m.counts.cues_started) EXPECT_EQ(started.load(), 0u);
}

TEST(SoundMixer, TheTuneFadesToItsShareAndAnEmptyRingIsSilence) {
  MixerBench m;
  m.controls.volume = config::MAX_SOUND_VOLUME;
  m.controls.tune_percent = 100;
  const std::vector<std::int16_t> level = tone(TuneRing::capacity(), 10000);
  // The ring is filled to capacity at a level of 10000.
  m.tune.push_some(level.data(), level.size());
  const auto start = m.mix(30000);
  EXPECT_LT(start[0], 10);  // fades in from nothing
  // At 100 percent the tune settles at its level scaled by TUNE_LEVEL and rounded.
  EXPECT_EQ(start.back(), static_cast<std::int16_t>(std::lrint(10000 * SoundMixer::TUNE_LEVEL)));
  m.controls.tune_percent = 0;
  const auto out = m.mix(30000);
  // After the share drops to 0 the first sample is still above 3000, so the tune fades out rather
  // than stopping.
  EXPECT_GT(out[0], 3000);
  EXPECT_EQ(out.back(), 0);
  // Once the ring runs dry the tune is silent and the cues still play.
  m.controls.tune_percent = 100;
  // Takes at least as many samples as were ever pushed, so the ring is now dry.
  m.mix(TuneRing::capacity());
  m.cues.push(static_cast<std::uint8_t>(SoundCue::TRAVEL_DAY));
  // Exactly the cue's 1000, so the empty tune ring adds nothing.
  EXPECT_EQ(m.mix(10)[9], 1000);
}

}  // namespace
}  // namespace wayfarrow::ui
