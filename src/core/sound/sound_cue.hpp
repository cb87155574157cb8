#pragma once
// The game's sounds: eleven short cues for the moments of a journey and one trail tune
// that loops under the travel screen. The sound generator writes one file for each into
// the data folder's `sounds/` (beside the travel videos in `assets/`), and the game plays
// them from there. Every file is a RIFF WAVE of 16-bit signed little-endian samples,
// one channel, 44,100 samples a second, so neither side converts what the other wrote.
// Pure, no SDL: the generator, the game logic and the player share these names.

#include <array>
#include <cstddef>
#include <string_view>

namespace wayfarrow::sound {

// A moment of the journey that has a sound of its own.
enum class SoundCue {
  TRAVEL_DAY,        // a day on the trail: wheels and oxen
  EVENT_DUE,         // an event falls due and its screen opens
  CHOICE_TAKEN,      // the player takes one of an event's choices
  CHECK_PASSED,      // the choice's success check passed
  CHECK_FAILED,      // the choice's success check failed
  LANDMARK_REACHED,  // the wagon reaches a landmark or a fort
  VICTORY,           // the family reaches the end of the trail
  DEFEAT,            // the journey ends before it
  HUNT_SHOT,         // a rifle shot on the hunt
  HUNT_HIT,          // the shot brought an animal down (plays with the shot)
  HUNT_MISS,         // the shot went wide (plays with the shot)
};

inline constexpr std::size_t SOUND_CUE_COUNT = 11;

// The data folder's subfolder that holds every sound file.
inline constexpr std::string_view SOUND_FOLDER = "sounds";

// The format of every sound file.
inline constexpr int SOUND_SAMPLE_RATE = 44100;
inline constexpr int SOUND_CHANNELS = 1;
inline constexpr int SOUND_BITS_PER_SAMPLE = 16;

// Each cue's file name inside SOUND_FOLDER, in the order of SoundCue.
inline constexpr std::array<std::string_view, SOUND_CUE_COUNT> SOUND_CUE_FILES{
    "travel_day.wav",   "event_due.wav", "choice_taken.wav", "check_passed.wav",
    "check_failed.wav", "landmark.wav",  "victory.wav",      "defeat.wav",
    "hunt_shot.wav",    "hunt_hit.wav",  "hunt_miss.wav",
};

// The trail tune's file name inside SOUND_FOLDER. It loops: its last sample runs on
// into its first with no click.
inline constexpr std::string_view TRAIL_TUNE_FILE = "trail_tune.wav";

constexpr std::string_view cue_file(SoundCue cue) {
  return SOUND_CUE_FILES[static_cast<std::size_t>(cue)];
}

}  // namespace wayfarrow::sound
