#pragma once
// A piece of music as data: a tempo and parts, each part an instrument and its notes,
// timed in beats. The cues and the trail tune are written as scores and played by the
// sequencer. Pure.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "instrument.hpp"

namespace wayfarrow::synth {

struct Note {
  double start_beat = 0.0;
  double beats = 1.0;        // the written length; the instrument's gate decides how much sounds
  double hz = 440.0;         // for noise, the register's clock rate
  double slide_to_hz = 0.0;  // when not 0, the pitch glides here over the held part
  double velocity = 1.0;     // 0..1, on top of the part's volume
};

struct Part {
  Instrument instrument;
  std::vector<Note> notes{};
};

struct Score {
  double tempo_bpm = 120.0;
  int beats_per_bar = 4;
  // A loop's length in whole bars; a one-shot cue leaves it 0 and lasts as long as its notes.
  int bars = 0;
  std::vector<Part> parts{};

  double seconds_per_beat() const { return 60.0 / tempo_bpm; }
};

// One written note of a phrase: a pitch name ("F#4", see pitch_hz) or "-" for a rest,
// and its length in beats.
struct Step {
  std::string_view pitch;
  double beats = 1.0;
  double velocity = 1.0;
};

// The steps laid one after another from `start_beat`, rests leaving their gap. Throws
// std::invalid_argument for a name that is not a pitch.
std::vector<Note> phrase(double start_beat, std::initializer_list<Step> steps);

// Appends `more` to `notes` (to build a part from several phrases).
void append(std::vector<Note>& notes, const std::vector<Note>& more);

}  // namespace wayfarrow::synth
