/*
 * Turns lists of named steps into timed notes: phrase() walks the steps, moving the beat on by
 * each one's length, and append() joins phrases into one part.
 */
#include "score.hpp"

#include "pitch.hpp"

namespace wayfarrow::synth {

std::vector<Note> phrase(double start_beat, std::initializer_list<Step> steps) {
  std::vector<Note> notes;
  double beat = start_beat;
  for (const Step& step : steps) {
    if (step.pitch != "-") {
      notes.push_back(Note{.start_beat = beat, .beats = step.beats, .hz = pitch_hz(step.pitch),
                           .velocity = step.velocity});
    }
    // A rest still moves the beat on: D4 for 1, "-" for 1, then G4, starting from beat 16, give
    // notes at 16 and 18.
    beat += step.beats;
  }
  return notes;
}

void append(std::vector<Note>& notes, const std::vector<Note>& more) {
  notes.insert(notes.end(), more.begin(), more.end());
}

}  // namespace wayfarrow::synth
