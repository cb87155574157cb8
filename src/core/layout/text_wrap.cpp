#include "core/layout/text_wrap.hpp"

#include <cstddef>

namespace wayfarrow::ui {

namespace {

// The text with every line break made a single "\n", every tab a blank, and the
// breaks at its end dropped.
std::string normalise_breaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;  // "\r\n" is one break
    } else if (c == '\t') {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Greedy wrapping of one paragraph (no breaks in it), appending its lines to `lines`.
void wrap_paragraph(std::string_view text, int max_width, const TextWidth& width_of,
                    std::vector<std::string>& lines) {
  // Words come from cutting at single spaces, so the words of a line joined by single
  // spaces are exactly the stretch of the text from the line's first word to its last:
  // a line is kept as that stretch [line_start, line_end).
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
}

bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u; }

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, int max_width,
                                   const TextWidth& width_of) {
  const std::string normalised = normalise_breaks(text);
  const std::string_view paragraphs = normalised;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = paragraphs.find('\n', start);
    if (end == std::string_view::npos) {
      wrap_paragraph(paragraphs.substr(start), max_width, width_of, lines);
      break;
    }
    wrap_paragraph(paragraphs.substr(start, end - start), max_width, width_of, lines);
    start = end + 1;
  }
  return lines;
}

std::string one_line(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(c == '\r' || c == '\n' || c == '\t' ? ' ' : c);
  }
  return out;
}

std::string cut_to_width(std::string_view line, int max_width, const TextWidth& width_of,
                         bool mark_cut) {
  if (!mark_cut && width_of(line) <= max_width) return std::string(line);
  // Where a cut may fall: before each character, and at the end.
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (starts_character(line[i])) cuts.push_back(i);
  }
  cuts.push_back(line.size());
  auto marked = [&](std::size_t cut) {
    std::string_view kept = line.substr(0, cut);
    while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
    return std::string(kept) + std::string(ELLIPSIS);
  };
  // Widths grow with the kept part: search for the longest that still fits.
  // Every cut before `low` fits, every cut from `high` on does not.
  std::size_t low = 0;
  std::size_t high = cuts.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (width_of(marked(cuts[middle])) <= max_width) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == 0) return {};
  return marked(cuts[low - 1]);
}

std::vector<std::string> fit_text(std::string_view text, int max_width, int max_lines,
                                  const TextWidth& width_of) {
  std::vector<std::string> lines = wrap_text(text, max_width, width_of);
  if (max_lines <= 0) return {};
  const bool too_many = lines.size() > static_cast<std::size_t>(max_lines);
  if (too_many) lines.resize(static_cast<std::size_t>(max_lines));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool last_shown = too_many && i + 1 == lines.size();
    lines[i] = cut_to_width(lines[i], max_width, width_of, last_shown);
  }
  return lines;
}

}  // namespace wayfarrow::ui
