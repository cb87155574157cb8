// The shell reaching for the network library and curl.
#include <SDL.h>
#include "net/gemini_rest_client.hpp"
#include <curl/curl.h>
#include "core/state/game_state.hpp"
