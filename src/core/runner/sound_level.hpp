#pragma once
// What the player hears, as the controller keeps it: whether the sound is muted and its
// volume in steps. The sound keys change it on every screen, before the screen's own
// keys: M mutes and unmutes, Minus and Equals step the volume down and up, kept within
// 0 and MAX_SOUND_VOLUME. Muting keeps the volume, so unmuting brings it back. The
// settings file keeps both between runs. Pure.

#include "core/config/player_settings.hpp"
#include "core/runner/game_mode.hpp"
#include "core/runner/key.hpp"

namespace wayfarrow::runner {

struct SoundLevel {
  bool muted = false;
  int volume = config::DEFAULT_SOUND_VOLUME;
  friend bool operator==(const SoundLevel&, const SoundLevel&) = default;
};

// Whether `key` is one of the sound keys.
constexpr bool is_sound_key(Key key) { return key == Key::M || key == Key::MINUS || key == Key::EQUALS; }

// The level after `key`; any other key leaves it as it is. A step of the volume while
// muted changes the volume the game comes back to and keeps it muted.
constexpr SoundLevel after_sound_key(SoundLevel level, Key key) {
  switch (key) {
    case Key::M: level.muted = !level.muted; break;
    case Key::MINUS:
      if (level.volume > 0) --level.volume;
      break;
    case Key::EQUALS:
      if (level.volume < config::MAX_SOUND_VOLUME) ++level.volume;
      break;
    default: break;
  }
  if (level.volume < 0) level.volume = 0;
  if (level.volume > config::MAX_SOUND_VOLUME) level.volume = config::MAX_SOUND_VOLUME;
  return level;
}

// The trail tune's share of its full level on each screen, in percent: full on the
// trail and in the wagon, a quiet bed under an event and its outcome, none once the
// journey has ended (the victory or defeat cue speaks alone; a new journey brings the
// tune back). A hunt keeps the quiet bed, so that the shots stand out. The mixer fades
// between shares.
constexpr int tune_percent(GameMode mode) {
  switch (mode) {
    case GameMode::TRAVEL:
    case GameMode::INVENTORY:
    case GameMode::CAMP:
    case GameMode::STORE: return 100;
    case GameMode::LOADING:
    case GameMode::EVENT:
    case GameMode::OUTCOME_WAIT:
    case GameMode::RESOLUTION:
    case GameMode::HUNT: return 40;
    case GameMode::GAME_OVER: return 0;
  }
  return 0;
}

}  // namespace wayfarrow::runner
