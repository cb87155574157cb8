#pragma once
// What the AI label in the travel screen's corner says: Gemini writes the events, Gemini
// is off (no key, no client, or the day's quota spent), or Gemini is resting after a
// per-minute rate limit and the deck stands in for a minute or two. Pure, no SDL.

namespace wayfarrow::runner {

enum class AiStatus { ON, OFF, PAUSED };

}  // namespace wayfarrow::runner
