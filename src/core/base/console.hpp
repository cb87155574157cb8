#pragma once
// The game's diagnostic console: one line per happening on standard output.
// Each line is flushed at once, so it shows immediately when stdout is a pipe or a file.
// Safe from any thread: the prefetch worker and the main thread both print.

#include <mutex>
#include <streambuf>
#include <string_view>

namespace wayfarrow::base {

// Writes `line` and a line feed to std::cout as one unit, then flushes.
void console_line(std::string_view line);

// Writes an empty line (the banners and day headers use them as spacers).
void console_blank_line();

// Quitting: from now on only the calling thread writes; lines from every other thread
// (a worker still ending after the farewell line) are dropped. Lasts until
// unseal_console(), which only tests call.
void seal_console_to_this_thread();
void unseal_console();

// Holds the console: no line is written while the lock lives. Tests take it to swap
// std::cout's buffer or read what was captured while a worker thread may be printing.
std::unique_lock<std::mutex> lock_console();

}  // namespace wayfarrow::base
