#pragma once
// Greedy word wrapping for draw_text. The text is cut at every single space, so a run
// of n spaces gives n - 1 empty words and the extra spaces survive in the lines. Lines
// are filled greedily by measured width; a word wider than the limit stands alone on its
// own line and runs past it, since words are never broken. An empty text gives one empty
// line. Measuring goes through a caller's function, so tests can use a fixed-width fake.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::ui {

// Rendered width of a piece of text in pixels.
using TextWidth = std::function<int(std::string_view)>;

// The lines of `text` wrapped to `max_width` pixels as measured by `width_of`.
std::vector<std::string> wrap_text(std::string_view text, int max_width,
                                   const TextWidth& width_of);

}  // namespace wayfarrow::ui
