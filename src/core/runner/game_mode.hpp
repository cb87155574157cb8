#pragma once
// The ten modes of the running game. The mode decides which keys do something and
// which screen is drawn; the controller switches between them.

#include <string_view>

namespace wayfarrow::runner {

enum class GameMode {
  TRAVEL,        // on the trail between events; the initial mode
  LOADING,       // an event has fallen due and is being waited for
  EVENT,         // an event and its choices are shown
  OUTCOME_WAIT,  // a choice is taken and its outcome is being written (waiting screen)
  RESOLUTION,    // the outcome of the chosen choice is shown
  INVENTORY,     // the wagon's contents are shown
  GAME_OVER,     // the journey has ended in victory or defeat
  CAMP,          // the camp screen: pace, rations, rest and the departure
  HUNT,          // the hunting screen: a hunt under way, then what it brought
  STORE,         // the store at Independence or a fort: buying and selling
};

constexpr std::string_view to_string(GameMode mode) {
  switch (mode) {
    case GameMode::TRAVEL: return "travel";
    case GameMode::LOADING: return "loading";
    case GameMode::EVENT: return "event";
    case GameMode::OUTCOME_WAIT: return "outcome_wait";
    case GameMode::RESOLUTION: return "resolution";
    case GameMode::INVENTORY: return "inventory";
    case GameMode::GAME_OVER: return "game_over";
    case GameMode::CAMP: return "camp";
    case GameMode::HUNT: return "hunt";
    case GameMode::STORE: return "store";
  }
  return "travel";
}

}  // namespace wayfarrow::runner
