// A pure file that reaches for the shell and the program.
#include "app/launcher_report.hpp"
#include "shell/game_ui.hpp"
#include <libavformat/avformat.h>
