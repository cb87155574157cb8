#include "cues.hpp"

#include "pitch.hpp"
#include "sequencer.hpp"

namespace wayfarrow::synth {
namespace {

using sound::SoundCue;

constexpr double THIRD = 1.0 / 3.0;

// A bright square lead whose held notes settle a little.
Instrument lead(double duty, double volume = 1.0) {
  return Instrument{.waveform = Waveform::SQUARE,
                    .duty = duty,
                    .envelope = {.attack_s = 0.004, .decay_s = 0.15, .sustain = 0.7, .release_s = 0.06},
                    .lowpass_hz = 5000.0,
                    .volume = volume};
}

Instrument bass(double volume = 1.0) {
  return Instrument{.waveform = Waveform::TRIANGLE,
                    .envelope = {.attack_s = 0.004, .decay_s = 0.1, .sustain = 0.8, .release_s = 0.05},
                    .volume = volume};
}

// A short burst of noise that dies at once: a drum, a knock, a tick.
Instrument hit(double decay_s, double lowpass_hz, double volume) {
  return Instrument{.waveform = Waveform::NOISE,
                    .envelope = {.attack_s = 0.001, .decay_s = decay_s, .sustain = 0.0, .release_s = 0.005},
                    .gate = 1.0,
                    .lowpass_hz = lowpass_hz,
                    .volume = volume};
}

// For noise a note's "pitch" is the register's clock: the higher, the brighter the hiss.
Note noise_at(double beat, double beats, double clock_hz, double velocity = 1.0) {
  return Note{.start_beat = beat, .beats = beats, .hz = clock_hz, .velocity = velocity};
}

// Wheels rumbling over ruts, each turn a swell with a knock, oxen hooves plodding in
// pairs and one creak of the wagon's frame.
Score travel_day() {
  Score score{.tempo_bpm = 120.0};
  Part rumble{.instrument = {.waveform = Waveform::NOISE,
                             .envelope = {.attack_s = 0.06, .decay_s = 0.35, .sustain = 0.35, .release_s = 0.12},
                             .gate = 1.0,
                             .lowpass_hz = 500.0,
                             .volume = 0.9}};
  for (const double beat : {0.0, 1.0, 2.0}) rumble.notes.push_back(noise_at(beat, 1.0, 700.0));

  Part knocks{.instrument = hit(0.05, 2500.0, 0.55)};
  for (const auto& [beat, clock] : {std::pair{0.5, 2800.0}, {1.5, 2300.0}, {2.5, 2800.0}}) {
    knocks.notes.push_back(noise_at(beat, 0.1, clock));
  }

  // Each hoof a low thump that drops in pitch, with a dull clop of noise on top.
  Part thumps{.instrument = {.waveform = Waveform::TRIANGLE,
                             .envelope = {.attack_s = 0.002, .decay_s = 0.07, .sustain = 0.0, .release_s = 0.01},
                             .gate = 1.0,
                             .volume = 1.0}};
  Part clops{.instrument = hit(0.03, 1500.0, 0.35)};
  for (const auto& [beat, velocity] : {std::pair{0.0, 1.0}, {0.4, 0.7}, {1.0, 1.0}, {1.4, 0.7}, {2.0, 1.0}, {2.4, 0.7}}) {
    thumps.notes.push_back(
        Note{.start_beat = beat, .beats = 0.16, .hz = pitch_hz("A2"), .slide_to_hz = pitch_hz("D2"), .velocity = velocity});
    clops.notes.push_back(noise_at(beat, 0.08, 1800.0, velocity));
  }

  Part creak{.instrument = {.waveform = Waveform::SQUARE,
                            .duty = 0.125,
                            .envelope = {.attack_s = 0.03, .decay_s = 0.0, .sustain = 1.0, .release_s = 0.05},
                            .gate = 1.0,
                            .lowpass_hz = 2200.0,
                            .volume = 0.16}};
  creak.notes.push_back(Note{.start_beat = 1.1, .beats = 0.45, .hz = pitch_hz("D5"), .slide_to_hz = pitch_hz("A4")});

  score.parts = {rumble, knocks, thumps, clops, creak};
  return score;
}

// Two quick calls up a fourth, the second held: look here.
Score event_due() {
  Score score{.tempo_bpm = 160.0};
  score.parts.push_back({lead(0.5), phrase(0, {{"E5", 0.25}, {"A5", 0.25}, {"-", 0.25}, {"E5", 0.25}, {"A5", 1.0}})});
  score.parts.push_back(
      {lead(0.25, 0.45), phrase(0, {{"C#5", 0.25}, {"E5", 0.25}, {"-", 0.25}, {"C#5", 0.25}, {"E5", 1.0}})});
  score.parts.push_back({bass(0.8), phrase(0, {{"A3", 0.5}, {"-", 0.5}, {"A3", 1.0}})});
  return score;
}

// A blip that flicks upward, with a tick on its front.
Score choice_taken() {
  Score score{.tempo_bpm = 120.0};
  const Instrument blip{.waveform = Waveform::SQUARE,
                        .duty = 0.25,
                        .envelope = {.attack_s = 0.001, .decay_s = 0.055, .sustain = 0.0, .release_s = 0.005},
                        .gate = 1.0,
                        .lowpass_hz = 7000.0};
  score.parts.push_back(
      {blip, {Note{.start_beat = 0, .beats = 0.12, .hz = pitch_hz("C6"), .slide_to_hz = pitch_hz("G6")}}});
  score.parts.push_back({hit(0.01, 9000.0, 0.35), {noise_at(0, 0.03, 16000.0)}});
  return score;
}

// Up the major chord to the octave.
Score check_passed() {
  Score score{.tempo_bpm = 150.0};
  Instrument bright = lead(0.5);
  bright.envelope.decay_s = 0.5;
  bright.envelope.sustain = 0.35;
  score.parts.push_back({bright, phrase(0, {{"C5", 0.25}, {"E5", 0.25}, {"G5", 0.25}, {"C6", 1.25}})});
  score.parts.push_back({lead(0.25, 0.4), phrase(0.75, {{"E5", 1.25}})});
  score.parts.push_back({bass(0.8), phrase(0, {{"C3", 0.75}, {"C4", 1.25}})});
  return score;
}

// Down the minor chord, the last note sagging flat.
Score check_failed() {
  Score score{.tempo_bpm = 120.0};
  Instrument dull = lead(0.5);
  dull.lowpass_hz = 2500.0;
  dull.envelope.decay_s = 0.4;
  dull.envelope.sustain = 0.5;
  Part melody{dull, phrase(0, {{"G4", 0.5}, {"Eb4", 0.5}, {"C4", 1.5}})};
  melody.notes.back().slide_to_hz = pitch_hz("B3");
  score.parts.push_back(melody);
  score.parts.push_back({bass(0.9), phrase(0, {{"C3", 0.5}, {"Bb2", 0.5}, {"Ab2", 1.5}})});
  return score;
}

// A short call up to a held top note, with a drum on the beats.
Score landmark() {
  Score score{.tempo_bpm = 140.0};
  score.parts.push_back(
      {lead(0.5),
       phrase(0, {{"G4", THIRD}, {"C5", THIRD}, {"E5", THIRD}, {"G5", 1.0}, {"E5", 0.5}, {"G5", 1.5}})});
  score.parts.push_back({lead(0.25, 0.45), phrase(1, {{"E5", 1.0}, {"C5", 0.5}, {"E5", 1.5}})});
  score.parts.push_back({bass(0.9), phrase(0, {{"C3", 1.0}, {"G2", 1.0}, {"G2", 0.5}, {"C3", 1.5}})});
  score.parts.push_back({hit(0.06, 6000.0, 0.3), {noise_at(1, 0.2, 9000.0), noise_at(2, 0.2, 9000.0)}});
  return score;
}

// Two bars of march and a long top C over the chord, a crash under it.
Score victory() {
  Score score{.tempo_bpm = 132.0};
  score.parts.push_back({lead(0.5), phrase(0, {{"G4", THIRD}, {"C5", THIRD}, {"E5", THIRD}, {"G5", 1.5}, {"E5", 0.5},
                                               {"G5", 1.0},  // bar 1
                                               {"A5", 1.5}, {"G5", 0.5}, {"F5", 0.5}, {"E5", 0.5}, {"D5", 1.0},  // bar 2
                                               {"C6", 2.5}})});
  score.parts.push_back({lead(0.25, 0.45), phrase(0, {{"E4", THIRD}, {"G4", THIRD}, {"C5", THIRD}, {"E5", 1.5},
                                                      {"C5", 0.5}, {"E5", 1.0},  // bar 1
                                                      {"F5", 1.5}, {"E5", 0.5}, {"D5", 0.5}, {"C5", 0.5}, {"B4", 1.0},
                                                      {"E5", 2.5}})});
  score.parts.push_back({bass(0.9), phrase(0, {{"C3", 1}, {"G2", 1}, {"C3", 1}, {"G2", 1},  // bar 1
                                               {"F2", 1}, {"C3", 1}, {"G2", 1}, {"G2", 1},  // bar 2
                                               {"C3", 2.5}})});
  Part drum{hit(0.06, 6000.0, 0.3), {}};
  for (const double beat : {1.0, 3.0, 5.0, 7.0, 7.5, 7.75}) drum.notes.push_back(noise_at(beat, 0.2, 9000.0));
  score.parts.push_back(drum);
  score.parts.push_back({hit(0.6, 5000.0, 0.25), {noise_at(8.0, 1.5, 12000.0)}});
  return score;
}

// Slowly down to the low A, a hollow thin voice beneath.
Score defeat() {
  Score score{.tempo_bpm = 72.0};
  Instrument mournful = lead(0.5);
  mournful.lowpass_hz = 2200.0;
  mournful.gate = 0.95;
  mournful.envelope = {.attack_s = 0.03, .decay_s = 0.6, .sustain = 0.5, .release_s = 0.25};
  Instrument hollow = mournful;
  hollow.duty = 0.125;
  hollow.volume = 0.35;
  Instrument low = bass(0.9);
  low.envelope.release_s = 0.25;
  score.parts.push_back({mournful, phrase(0, {{"E5", 0.75}, {"C5", 0.75}, {"B4", 0.5}, {"A4", 2.0}})});
  score.parts.push_back({hollow, phrase(0, {{"C5", 0.75}, {"A4", 0.75}, {"G#4", 0.5}, {"E4", 2.0}})});
  score.parts.push_back({low, phrase(0, {{"A2", 1.5}, {"E2", 0.5}, {"A2", 2.0}})});
  return score;
}

// The rifle: a sharp crack of bright noise over a boom that drops away, and a rolling
// echo of darker noise behind it.
Score hunt_shot() {
  Score score{.tempo_bpm = 120.0};
  score.parts.push_back({hit(0.06, 12000.0, 1.0), {noise_at(0, 0.1, 16000.0)}});
  score.parts.push_back({hit(0.35, 900.0, 0.8), {noise_at(0.02, 0.7, 1200.0)}});
  Part boom{.instrument = {.waveform = Waveform::TRIANGLE,
                           .envelope = {.attack_s = 0.001, .decay_s = 0.18, .sustain = 0.0, .release_s = 0.02},
                           .gate = 1.0,
                           .volume = 0.9}};
  boom.notes.push_back(Note{.start_beat = 0, .beats = 0.4, .hz = pitch_hz("E3"), .slide_to_hz = pitch_hz("E1")});
  score.parts = {score.parts[0], score.parts[1], boom};
  return score;
}

// After the shot's crack: a dull thud where the animal falls, then two notes up.
Score hunt_hit() {
  Score score{.tempo_bpm = 150.0};
  Part thud{.instrument = {.waveform = Waveform::TRIANGLE,
                           .envelope = {.attack_s = 0.002, .decay_s = 0.12, .sustain = 0.0, .release_s = 0.02},
                           .gate = 1.0,
                           .volume = 1.0}};
  thud.notes.push_back(Note{.start_beat = 0.4, .beats = 0.3, .hz = pitch_hz("C3"), .slide_to_hz = pitch_hz("F2")});
  score.parts.push_back(thud);
  score.parts.push_back({hit(0.05, 1500.0, 0.4), {noise_at(0.4, 0.1, 1500.0)}});
  score.parts.push_back({lead(0.25, 0.6), phrase(0.75, {{"G5", 0.25}, {"C6", 0.75}})});
  return score;
}

// After the shot's crack: the ball whining away, a thin voice falling.
Score hunt_miss() {
  Score score{.tempo_bpm = 120.0};
  const Instrument whine{.waveform = Waveform::SQUARE,
                         .duty = 0.125,
                         .envelope = {.attack_s = 0.01, .decay_s = 0.3, .sustain = 0.2, .release_s = 0.05},
                         .gate = 1.0,
                         .lowpass_hz = 4000.0,
                         .volume = 0.7};
  score.parts.push_back(
      {whine, {Note{.start_beat = 0.3, .beats = 0.6, .hz = pitch_hz("E6"), .slide_to_hz = pitch_hz("A4")}}});
  return score;
}

}  // namespace

CueSound cue_sound(SoundCue cue) {
  switch (cue) {
    case SoundCue::TRAVEL_DAY: return {travel_day(), -6.0};
    case SoundCue::EVENT_DUE: return {event_due(), -4.0};
    case SoundCue::CHOICE_TAKEN: return {choice_taken(), -7.0};
    case SoundCue::CHECK_PASSED: return {check_passed(), -4.0};
    case SoundCue::CHECK_FAILED: return {check_failed(), -4.0};
    case SoundCue::LANDMARK_REACHED: return {landmark(), -4.0};
    case SoundCue::VICTORY: return {victory(), -3.5};
    case SoundCue::DEFEAT: return {defeat(), -4.5};
    case SoundCue::HUNT_SHOT: return {hunt_shot(), -4.0};
    case SoundCue::HUNT_HIT: return {hunt_hit(), -6.0};
    case SoundCue::HUNT_MISS: return {hunt_miss(), -8.0};
  }
  return {};
}

std::vector<std::int16_t> render_cue(SoundCue cue) {
  const CueSound sound = cue_sound(cue);
  return render_score(sound.score, Timeline::ONE_SHOT).to_pcm16(sound.peak_dbfs);
}

}  // namespace wayfarrow::synth
