// The program may include every library.
#include <curl/curl.h>
#include <SDL.h>
#include "net/gemini_rest_client.hpp"
#include "shell/loop/game_entry.hpp"
