// The network library reaching for the shell and SDL.
#include "core/state/game_state.hpp"
#include "shell/game_ui.hpp"
#include <SDL_ttf.h>
#include <curl/curl.h>
