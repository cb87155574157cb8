#pragma once
// A Gemini gateway with no client library, for tests of the controller and the screens:
// every event and outcome comes from the built-in deck and nothing reaches a network.

#include <memory>
#include <optional>

#include "core/gemini_gateway/gemini_gateway.hpp"

namespace wayfarrow::testing {

inline std::shared_ptr<gateway::GeminiGateway> offline_gateway() {
  return std::make_shared<gateway::GeminiGateway>(std::nullopt, gateway::GeminiClientLibrary{});
}

}  // namespace wayfarrow::testing
