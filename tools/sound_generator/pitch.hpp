#pragma once
// Pitches by name ("A4", "F#3", "Bb2") in hertz, equal temperament with A4 at 440 Hz.
// Worked out from a table of one octave by doubling and halving, with no library maths,
// so every build of the generator gets the same frequencies to the last bit. Pure.

#include <array>
#include <stdexcept>
#include <string_view>

namespace wayfarrow::synth {

namespace detail {
// The octave from C4 up to B4, in hertz.
inline constexpr std::array<double, 12> OCTAVE_FOUR_HZ{
    261.6255653005986, 277.1826309768721, 293.6647679174076, 311.1269837220809,
    329.6275569128699, 349.2282314330039, 369.9944227116344, 391.99543598174927,
    415.3046975799451, 440.0,             466.1637615180899, 493.8833012561241,
};
}  // namespace detail

// The frequency of a note name: a letter C to B, an optional sharp '#' or flat 'b', and an
// octave 0 to 8 (C4 is middle C). Throws std::invalid_argument for anything else, which
// in a constant expression is a compile error.
constexpr double pitch_hz(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) throw std::invalid_argument("not a pitch name");
  int semitone = 0;
  switch (name[0]) {
    case 'C': semitone = 0; break;
    case 'D': semitone = 2; break;
    case 'E': semitone = 4; break;
    case 'F': semitone = 5; break;
    case 'G': semitone = 7; break;
    case 'A': semitone = 9; break;
    case 'B': semitone = 11; break;
    default: throw std::invalid_argument("not a pitch name");
  }
  std::size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') throw std::invalid_argument("not a pitch name");
  int octave = name[at] - '0';
  // Cb and B# step across the octave's edge.
  if (semitone < 0) {
    semitone += 12;
    --octave;
  } else if (semitone > 11) {
    semitone -= 12;
    ++octave;
  }
  double hz = detail::OCTAVE_FOUR_HZ[static_cast<std::size_t>(semitone)];
  for (; octave > 4; --octave) hz *= 2.0;
  for (; octave < 4; ++octave) hz /= 2.0;
  return hz;
}

}  // namespace wayfarrow::synth
