/*
 * Applies a chosen outcome to the state: the one-argument apply draws a d20 only for outcomes with
 * a success check, and the two-argument apply settles the check, runs the effects in order and
 * picks the text shown.
 */
#include "core/events/event_resolution.hpp"

#include <string_view>
#include <vector>

#include "core/base/console.hpp"

namespace wayfarrow::events {

namespace {

// Each effect that reports failure is logged and skipped; the later ones in the list still apply.
void apply_all(const std::vector<Effect>& effects, state::GameState& game_state, std::string_view label) {
  for (const auto& effect : effects) {
    if (!effect.apply(game_state)) {
      base::console_line("Warning: " + std::string(label) + " " + to_string(effect.operation) + " failed to apply");
    }
  }
}

}  // namespace

std::string EventResolution::apply(state::GameState& game_state) const {
  // Draw only when there is a check, so outcomes without one leave the generator alone.
  const int roll = outcome.success_required ? roll_d20() : 0;
  return apply(game_state, roll);
}

std::string EventResolution::apply(state::GameState& game_state, int roll) const {
  bool success = true;
  std::optional<std::string> result_text = outcome.text;
  if (outcome.success_required) {
    success = check_passes(*outcome.success_required, game_state, roll);
    result_text = success ? outcome.success_text : outcome.failure_text;
  }

  apply_all(outcome.effects, game_state, "Effect");
  if (success) {
    apply_all(outcome.success_effects, game_state, "Success effect");
  } else {
    apply_all(outcome.failure_effects, game_state, "Failure effect");
  }

  // A missing or empty text, such as a failed check whose failure_text is absent, yields
  // DEFAULT_RESULT_TEXT.
  if (!result_text || result_text->empty()) return DEFAULT_RESULT_TEXT;
  return *result_text;
}

}  // namespace wayfarrow::events
