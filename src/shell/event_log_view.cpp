#include "shell/event_log_view.hpp"

#include <optional>
#include <string>
#include <vector>

#include "shell/pixel_icons.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

namespace {

constexpr int TEXT_INSET = 20;          // entries and separators start this far in
constexpr int FIRST_ENTRY_Y = 70;       // below the title
constexpr int DAY_SEPARATOR_GAP = 10;   // room a day separator takes above its entry
constexpr int TEXT_GAP = 4;             // below each entry's text
constexpr int RESOURCE_ROW_INSET = 40;  // resource rows start further in than the text
constexpr int RESOURCE_ROW_HEIGHT = 22;
constexpr int RESOURCE_STEP = 80;       // one change to the next along the row
constexpr int RESOURCE_ICON_SIZE = 16;
constexpr int ENTRY_GAP = 3;            // between entries
constexpr int STOP_MARGIN = 40;         // entries end above height - 40

Rgba text_colour(LogCategory category) {
  switch (category) {
    case LogCategory::WARNING:
      return ORANGE;
    case LogCategory::DANGER:
      return RED;
    case LogCategory::SUCCESS:
      return GREEN;
    case LogCategory::LANDMARK:
      return RIVER_BLUE;
    case LogCategory::INFO:
      break;
  }
  return OFF_WHITE;
}

std::string lower_case(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

// One change as the player reads it: "+10", "-8".
std::string signed_amount(int amount) {
  return amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
}

// The icons and amounts under an entry; changes of 0 are left out and take no room.
void draw_resource_row(GameUI& ui, const ResourceDeltas& resources, int row_x, int row_y) {
  for (const ResourceDelta& delta : resources) {
    if (delta.amount == 0) continue;
    draw_pixel_icon(ui, lower_case(delta.name), row_x, row_y - 2, RESOURCE_ICON_SIZE);
    ui.draw_text(signed_amount(delta.amount), FontRole::TINY, delta.amount > 0 ? GREEN : RED,
                 row_x + 20, row_y);
    row_x += RESOURCE_STEP;
  }
}

// The room an entry takes, as the loop below lays it out.
int entry_height(const GameUI& ui, const LogEntry& entry, int wrap_width) {
  int height = entry.is_day_start ? DAY_SEPARATOR_GAP : 0;
  height += ui.text_height(entry.text, FontRole::TINY, wrap_width) + TEXT_GAP;
  if (!entry.resources.empty()) height += RESOURCE_ROW_HEIGHT;
  return height + ENTRY_GAP;
}

}  // namespace

void draw_log_panel(GameUI& ui, EventLog& log, int x, int width, int height) {
  ui.draw_panel(x, LOG_PANEL_TOP, width, height, BLACK, GOLD, true);
  ui.draw_text("Event Log", FontRole::HEADING, BRIGHT_YELLOW, x + 20, 30);

  const int wrap_width = width - 2 * TEXT_INSET;
  const int stop_line = height - STOP_MARGIN;
  std::vector<int> heights;
  heights.reserve(log.entries().size());
  for (const LogEntry& entry : log.entries()) heights.push_back(entry_height(ui, entry, wrap_width));
  const LogWindow window = log.clamp_and_window(heights, stop_line - FIRST_ENTRY_Y);

  {
    // Only an entry taller than the whole panel reaches the stop line; it is cut there,
    // well clear of the scroll hint. Other windows end above it and need no clip.
    const int area_top = FIRST_ENTRY_Y - DAY_SEPARATOR_GAP;
    const bool too_tall = window.end > window.first && heights[window.first] > stop_line - FIRST_ENTRY_Y;
    std::optional<ClipScope> clip;
    if (too_tall) clip.emplace(ui.renderer(), Rect{x + 6, area_top, width - 12, stop_line - area_top});
    int y = FIRST_ENTRY_Y;
    for (std::size_t i = window.first; i < window.end; ++i) {
      const LogEntry& entry = log.entries()[i];
      if (entry.is_day_start) {
        draw_line(ui.renderer(), GRAY, Point{x + TEXT_INSET, y - 5}, Point{x + width - TEXT_INSET, y - 5}, 1);
        y += DAY_SEPARATOR_GAP;
      }
      y += ui.draw_text(entry.text, FontRole::TINY, text_colour(entry.category), x + TEXT_INSET, y,
                        TextAnchor::TOP_LEFT, wrap_width);
      y += TEXT_GAP;
      if (!entry.resources.empty()) {
        draw_resource_row(ui, entry.resources, x + RESOURCE_ROW_INSET, y);
        y += RESOURCE_ROW_HEIGHT;
      }
      y += ENTRY_GAP;
    }
  }

  ui.draw_text("UP/DN or wheel to scroll", FontRole::TINY, GRAY, x + width / 2, height - 10,
               TextAnchor::CENTER);
}

}  // namespace wayfarrow::ui
