#pragma once
// Everything the launcher prints before the game starts, in order: the banner, the
// environment report, the RDF demonstration and the closing lines that hand over to
// the game. Kept apart from main() so the whole sequence can be checked without a window.
//
// Main thread, at start-up; writes through base::console_line.

namespace wayfarrow::launcher {

void print_launcher_report();

}  // namespace wayfarrow::launcher
