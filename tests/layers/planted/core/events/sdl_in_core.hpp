// A pure header that reaches for SDL twice.
#include <SDL2/SDL.h>
#include <SDL.h>
#include <string>
