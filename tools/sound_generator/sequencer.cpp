/*
 * Converts beat times to sample offsets and renders every note of every part into one mix, each
 * note drawn on its own and added at its start.
 */
#include "sequencer.hpp"

#include <cmath>

#include "oscillators.hpp"
#include "voice.hpp"

namespace wayfarrow::synth {

std::size_t sample_at_beat(const Score& score, double beat) {
  // At 100 bpm a beat is 0.6 s, so beat 1 starts at sample 26,460.
  return static_cast<std::size_t>(std::llround(beat * score.seconds_per_beat() * SAMPLE_RATE_HZ));
}

std::size_t loop_length(const Score& score) {
  // Sixteen bars of four beats at 100 bpm: 38.4 s, or 1,693,440 samples.
  return sample_at_beat(score, static_cast<double>(score.bars) * score.beats_per_bar);
}

Mix render_score(const Score& score, Timeline timeline) {
  Mix mix = timeline == Timeline::LOOP ? Mix::loop(loop_length(score)) : Mix();
  for (const Part& part : score.parts) {
    for (const Note& note : part.notes) {
      // A 1-beat note with gate 0.85 at 100 bpm is held 0.51 s; the envelope's release then
      // follows it.
      const NoteSound sound{.gate_s = note.beats * part.instrument.gate * score.seconds_per_beat(),
                            .hz = note.hz,
                            .slide_to_hz = note.slide_to_hz,
                            .velocity = note.velocity};
      mix.add(render_note(part.instrument, sound), sample_at_beat(score, note.start_beat));
    }
  }
  return mix;
}

}  // namespace wayfarrow::synth
