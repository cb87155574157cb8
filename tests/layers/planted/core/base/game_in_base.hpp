// The base library reaching into the game.
#include "core/base/console.hpp"
#include "core/state/game_state.hpp"
