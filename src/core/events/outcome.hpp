#pragma once
// What taking a choice leads to: the text the player reads, the effects always applied
// and, optionally, a success check with its own texts and extra effects. Deck outcomes
// may carry a check; outcomes from replies never do. A plain value type.

#include <optional>
#include <string>
#include <vector>

#include "core/events/effect.hpp"
#include "core/events/success_check.hpp"

namespace wayfarrow::events {

struct Outcome {
  // The result text when there is no success check.
  std::string text;
  // Applied in every case, first.
  std::vector<Effect> effects;
  // The check; absent means none, and the outcome then counts as a success.
  std::optional<SuccessCheck> success_required;
  std::optional<std::string> success_text;
  std::optional<std::string> failure_text;
  // Applied after `effects` when the outcome counts as a success.
  std::vector<Effect> success_effects;
  // Applied after `effects` after a failed check.
  std::vector<Effect> failure_effects;
};

}  // namespace wayfarrow::events
