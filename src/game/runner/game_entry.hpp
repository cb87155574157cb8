#pragma once
// The game's entry: builds the game and runs it until the player quits. The launcher
// calls it after its report.

namespace wayfarrow::runner {

// Returns the program's exit status: 0 after a normal quit, 1 when the window or the
// media layer could not be started (the reason is printed).
int game_main();

}  // namespace wayfarrow::runner
