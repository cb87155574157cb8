/*
 * Builds the trail tune's score from three parts, a melody written as four phrases, a bass line
 * read off a table of half-bar chords and one wheel tick per beat, then renders it on a looping
 * timeline and scales it to the set peak level.
 */
#include "trail_tune.hpp"

#include <array>
#include <string_view>

#include "sequencer.hpp"

namespace wayfarrow::synth {
namespace {

// The air, four phrases of four bars: the call, its answer home to G, a climb to the
// high E, and the way back down.
std::vector<Note> melody() {
  std::vector<Note> notes;
  // Each phrase holds 16 beats, so the four start at beats 0, 16, 32 and 48, which are bars 1, 5,
  // 9 and 13.
  append(notes, phrase(0, {{"D4", 1}, {"G4", 1}, {"G4", 0.5}, {"A4", 0.5}, {"B4", 1},   // bar 1
                           {"A4", 0.5}, {"G4", 0.5}, {"E4", 1}, {"D4", 2},             // 2
                           {"D4", 1}, {"G4", 1}, {"B4", 0.5}, {"C5", 0.5}, {"D5", 1},  // 3
                           {"C5", 0.5}, {"B4", 0.5}, {"A4", 1}, {"A4", 2}}));          // 4
  append(notes, phrase(16, {{"D4", 1}, {"G4", 1}, {"G4", 0.5}, {"A4", 0.5}, {"B4", 1},  // 5
                            {"C5", 1}, {"E5", 0.5}, {"D5", 0.5}, {"B4", 1}, {"G4", 1},  // 6
                            {"A4", 1}, {"B4", 0.5}, {"A4", 0.5}, {"G4", 1}, {"E4", 1},  // 7
                            {"F#4", 1}, {"A4", 1}, {"G4", 2}}));                        // 8
  append(notes, phrase(32, {{"B4", 1}, {"D5", 1}, {"D5", 1}, {"E5", 0.5}, {"D5", 0.5},                // 9
                            {"C5", 1}, {"E5", 1}, {"E5", 2},                                         // 10
                            {"D5", 0.5}, {"C5", 0.5}, {"B4", 1}, {"A4", 0.5}, {"B4", 0.5}, {"C5", 1},  // 11
                            {"B4", 1}, {"A4", 1}, {"D4", 2}}));                                      // 12
  // The closing rest fills the last beat, so this phrase too ends on beat 64, the loop's end.
  append(notes, phrase(48, {{"G4", 1}, {"B4", 1}, {"D5", 1.5}, {"C5", 0.5},   // 13
                            {"B4", 1}, {"A4", 1}, {"G4", 1}, {"E4", 1},       // 14
                            {"D4", 1}, {"E4", 0.5}, {"F#4", 0.5}, {"G4", 1}, {"A4", 1},  // 15
                            {"G4", 3}, {"-", 1}}));                           // 16
  return notes;
}

// A chord for each half bar, played by the bass as its root then its fifth.
struct Chord {
  std::string_view root;
  std::string_view fifth;
};
constexpr Chord G{"G2", "D3"};
constexpr Chord C{"C3", "G2"};
constexpr Chord D{"D3", "A2"};
constexpr Chord AM{"A2", "E2"};
constexpr Chord EM{"E2", "B2"};
// One entry per half bar, 2 × 16 = 32, read in order by bass_line().
constexpr std::array<Chord, 2 * TRAIL_TUNE_BARS> HARMONY{
    G, G, C, G, G, G, AM, D,   // bars 1-4
    G, G, C, G, AM, EM, D, G,  // 5-8
    G, G, C, C, G, AM, G, D,   // 9-12
    G, G, G, EM, D, D, G, G,   // 13-16
};

std::vector<Note> bass_line() {
  std::vector<Note> notes;
  double beat = 0.0;
  for (const Chord& chord : HARMONY) {
    // Each half bar is two beats, the root on the first and the fifth on the second; the third
    // entry, C, puts C3 on beat 4 and G2 on beat 5.
    append(notes, phrase(beat, {{chord.root, 1}, {chord.fifth, 1}}));
    beat += 2.0;
  }
  return notes;
}

// A wheel's tick on every beat, the off-beats a little firmer.
std::vector<Note> wheels() {
  std::vector<Note> notes;
  // Sixteen bars of four beats give 64 ticks; even beats (the first and third of each bar) get
  // velocity 0.6, odd beats the full 1.0.
  for (int beat = 0; beat < TRAIL_TUNE_BARS * TRAIL_TUNE_BEATS_PER_BAR; ++beat) {
    // At 100 bpm and gate 1.0 a 0.1-beat tick is held 0.06 s, with the noise register clocked at
    // 6,000 Hz.
    notes.push_back(Note{.start_beat = static_cast<double>(beat), .beats = 0.1, .hz = 6000.0, .velocity = beat % 2 == 0 ? 0.6 : 1.0});
  }
  return notes;
}

}  // namespace

Score trail_tune_score() {
  // These volumes set only the balance between parts, since the finished mix is scaled by its own
  // peak.
  const Instrument lead{.waveform = Waveform::SQUARE,
                        .duty = 0.25,
                        .envelope = {.attack_s = 0.01, .decay_s = 0.3, .sustain = 0.6, .release_s = 0.08},
                        .gate = 0.85,
                        .lowpass_hz = 2000.0,
                        .volume = 0.5};
  const Instrument bass{.waveform = Waveform::TRIANGLE,
                        .envelope = {.attack_s = 0.005, .decay_s = 0.2, .sustain = 0.7, .release_s = 0.06},
                        .gate = 0.8,
                        .volume = 0.6};
  // With sustain 0 the tick falls to silence by the end of its 0.05 s decay, before its 0.06 s
  // gate ends.
  const Instrument wheel{.waveform = Waveform::NOISE,
                         .envelope = {.attack_s = 0.002, .decay_s = 0.05, .sustain = 0.0, .release_s = 0.01},
                         .gate = 1.0,
                         .lowpass_hz = 3000.0,
                         .volume = 0.1};
  return Score{.tempo_bpm = TRAIL_TUNE_TEMPO_BPM,
               .beats_per_bar = TRAIL_TUNE_BEATS_PER_BAR,
               .bars = TRAIL_TUNE_BARS,
               .parts = {{lead, melody()}, {bass, bass_line()}, {wheel, wheels()}}};
}

std::vector<std::int16_t> render_trail_tune() {
  // The LOOP timeline fixes the length at the 16 bars, however far the last notes ring.
  return render_score(trail_tune_score(), Timeline::LOOP).to_pcm16(TRAIL_TUNE_PEAK_DBFS);
}

}  // namespace wayfarrow::synth
