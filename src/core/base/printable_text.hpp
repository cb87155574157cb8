#pragma once
// Texts made safe for the player's terminal. Console lines carry texts the game does
// not control: values from a .env file in whatever folder the game was started from,
// and texts that came over the network (event titles, choices, outcomes, error bodies).
// A control character in them could move the cursor, retitle the window or write to the
// clipboard, so every byte that a terminal may act on is written out visibly instead,
// as a backslash, "x" and two lower-case hex digits ("\x1b" for ESC): the C0 controls
// except tab, DEL, the C1 controls (U+0080 to U+009F, each of their two bytes), and
// every byte that is not part of well-formed UTF-8. Everything else, the game's own
// texts with their accents, check marks and emoji, stays exactly as it is. A backslash
// is left alone: it does nothing on a terminal. Pure; safe from any thread.

#include <string>
#include <string_view>

namespace wayfarrow::base {

// `text` with every byte a terminal could act on written out as "\xNN".
std::string printable_text(std::string_view text);

}  // namespace wayfarrow::base
