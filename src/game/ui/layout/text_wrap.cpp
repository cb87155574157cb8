#include "game/ui/layout/text_wrap.hpp"

namespace wayfarrow::ui {

std::vector<std::string> wrap_text(std::string_view text, int max_width,
                                   const TextWidth& width_of) {
  // Words come from cutting at single spaces, so the words of a line joined by single
  // spaces are exactly the stretch of the text from the line's first word to its last:
  // a line is kept as that stretch [line_start, line_end).
  std::vector<std::string> lines;
  bool line_has_word = false;
  std::size_t line_start = 0;
  std::size_t line_end = 0;
  std::size_t word_start = 0;
  while (true) {
    const std::size_t space = text.find(' ', word_start);
    const std::size_t word_end = space == std::string_view::npos ? text.size() : space;
    const std::size_t candidate_start = line_has_word ? line_start : word_start;
    const std::string_view candidate = text.substr(candidate_start, word_end - candidate_start);
    if (width_of(candidate) <= max_width) {
      line_start = candidate_start;
    } else {
      if (line_has_word) lines.emplace_back(text.substr(line_start, line_end - line_start));
      line_start = word_start;
    }
    line_end = word_end;
    line_has_word = true;
    if (space == std::string_view::npos) break;
    word_start = space + 1;
  }
  // There is always a word (an empty text is one empty word), so a line is left open.
  lines.emplace_back(text.substr(line_start, line_end - line_start));
  return lines;
}

}  // namespace wayfarrow::ui
