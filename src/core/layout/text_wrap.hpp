#pragma once
// Greedy word wrapping for draw_text, and the cutting of texts that cannot fit a box.
//
// Wrapping: a line break ("\n", "\r\n" or a lone "\r") ends a line, and the text after
// it starts a new one, so "\n\n" leaves an empty line; breaks at the very end of a text
// add nothing. A tab reads as a blank. Within a paragraph the text is cut at every
// single blank, so a run of n blanks gives n - 1 empty words and the extra blanks
// survive in the lines. Lines are filled greedily by measured width; a word wider than
// the limit stands alone on its own line and runs past it, since words are never
// broken. An empty text gives one empty line.
//
// Fitting: fit_text keeps a wrapped text inside a box of so many lines of a width. A
// text that fits comes out exactly as wrap_text gives it; otherwise its last line that
// fits ends with "…" and a word wider than the box is cut with "…". Texts written by
// Gemini may be of any length, and these cuts are what keeps them inside their panels.
//
// Measuring goes through a caller's function, so tests can use a fixed-width fake.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::ui {

// Rendered width of a piece of text in pixels.
using TextWidth = std::function<int(std::string_view)>;

// The mark that ends a cut text.
inline constexpr std::string_view ELLIPSIS = "\u2026";

// The lines of `text` wrapped to `max_width` pixels as measured by `width_of`.
std::vector<std::string> wrap_text(std::string_view text, int max_width,
                                   const TextWidth& width_of);

// The text for a place that shows one line (a title): each line break ("\r\n" counts
// as one) and each tab becomes a blank, so the words on either side stay apart.
std::string one_line(std::string_view text);

// One line no wider than `max_width`: the line itself when it fits, else its longest
// start (cut between characters, blanks at the cut dropped) followed by "…" that fits.
// With `mark_cut` the "…" is added even when the line fits. Empty when not even "…"
// fits.
std::string cut_to_width(std::string_view line, int max_width, const TextWidth& width_of,
                         bool mark_cut = false);

// wrap_text kept to at most `max_lines` lines, none wider than `max_width`. A text that
// needs more lines shows its first max_lines lines, the last of them ending with "…";
// a line wider than the box (one long word) is cut with "…". No lines for a box of no
// lines.
std::vector<std::string> fit_text(std::string_view text, int max_width, int max_lines,
                                  const TextWidth& width_of);

}  // namespace wayfarrow::ui
