#pragma once
// The launcher's environment report: which of the cloud-related settings are present.
// The game itself never reads these five variables; the report only tells the user what
// the environment (seeded from .env) holds. A variable set to an empty text counts as
// not set. The 1Password service-account token is a secret: the report says that it is
// configured and never prints its value.
//
// Main thread, at start-up; writes through base::console_line.

namespace wayfarrow::launcher {

// Prints the heading, one line per variable that is set, or the hint line when none is.
void check_environment();

}  // namespace wayfarrow::launcher
