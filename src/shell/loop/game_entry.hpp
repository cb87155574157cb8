#pragma once
// The game's entry: builds the game and runs it until the player quits. The launcher
// calls it after its report, with the Gemini client library it links.

#include "core/gemini_gateway/gemini_client.hpp"

namespace wayfarrow::runner {

// Returns the program's exit status: 0 after a normal quit, 1 when the window or the
// media layer could not be started (the reason is printed). Events are asked of
// Gemini through `library`.
int game_main(gateway::GeminiClientLibrary library);

}  // namespace wayfarrow::runner
