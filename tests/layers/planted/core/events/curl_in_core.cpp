// A pure file that reaches for curl.
#include "core/events/sdl_in_core.hpp"
#  include <curl/curl.h>
