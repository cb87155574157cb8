#include "shell/screens/event_screen.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/layout/event_screen_layout.hpp"
#include "core/layout/screen_layout.hpp"
#include "core/layout/text_wrap.hpp"
#include "shell/key_hints.hpp"
#include "shell/primitives.hpp"
#include "shell/status_panels.hpp"
#include "shell/travel_video.hpp"

namespace wayfarrow::ui {

namespace {

constexpr int THIN_BORDER = 4;
constexpr int THICK_BORDER = 6;
constexpr int TITLE_PADDING = 20;   // the title keeps this far from the panel's sides
constexpr int CHOICE_TEXT_TOP = 15; // below a choice panel's top
constexpr int LOCK_LINE_TOP = 45;

// The inside of a panel, within its border.
Rect inside(Rect panel, int border) {
  return Rect{panel.x + border, panel.y + border, panel.w - 2 * border, panel.h - 2 * border};
}

struct ChoiceColours {
  Rgba fill;
  Rgba border;
  Rgba text;
  Rgba number;  // on the badge's centre: the fill when selected, else black
};

ChoiceColours choice_colours(bool available, bool selected) {
  // A locked choice's grey number would not read on the black centre: a lighter grey.
  // Its text, a darker grey than the border, reads on the grey panel.
  if (!available) return ChoiceColours{GRAY, DARK_GRAY, DEEP_SLATE, selected ? DARK_GRAY : SLATE_GRAY};
  // The selected panel is a darker orange than ORANGE, so its light text reads.
  if (selected) return ChoiceColours{BURNT_ORANGE, BRIGHT_YELLOW, OFF_WHITE, BRIGHT_YELLOW};
  return ChoiceColours{DARK_BROWN, TAN, OFF_WHITE, TAN};
}

void draw_choice(GameUI& ui, const events::Choice& choice, int index, bool selected, Rect panel,
                 int wrap_width, const state::GameState& game_state) {
  SDL_Renderer* renderer = ui.renderer();
  const bool available = choice.is_available(game_state);
  const ChoiceColours colours = choice_colours(available, selected);
  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, colours.fill, colours.border, selected);

  const Point badge{panel.x + 35, panel.y + 35};
  fill_circle(renderer, colours.border, badge, 20);
  fill_circle(renderer, selected ? colours.fill : BLACK, badge, 16);
  ui.draw_text(std::to_string(index + 1), FontRole::HEADING, colours.number, badge.x, panel.y + 37,
               TextAnchor::CENTER);

  std::optional<std::string> lock_line;
  if (!available) {
    const std::optional<std::string> reason = choice.get_lock_reason(game_state);
    if (reason && !reason->empty()) lock_line = "\U0001F512 " + one_line(*reason);
  }
  // The text takes the lines above the lock line (one), or those of the whole panel
  // when there is none (two); the thick border counts either way, so selecting a
  // choice never changes how much of its text shows.
  const int text_top = panel.y + CHOICE_TEXT_TOP;
  const int text_bottom = lock_line ? panel.y + LOCK_LINE_TOP : panel.y + panel.h - THICK_BORDER;
  const ClipScope clip(renderer, inside(panel, selected ? THICK_BORDER : THIN_BORDER));
  ui.draw_text_fitted(choice.text, FontRole::BODY, colours.text, panel.x + 75, text_top, TextAnchor::TOP_LEFT,
                      wrap_width, (text_bottom - text_top) / ui.line_height(FontRole::BODY));
  if (lock_line) {
    ui.draw_text_fitted(*lock_line, FontRole::SMALL, DARK_RED, panel.x + 75, panel.y + LOCK_LINE_TOP,
                        TextAnchor::TOP_LEFT, wrap_width, 1);
  }
}

}  // namespace

void render_event_screen(GameUI& ui, const events::EventDraft& event, const state::GameState& game_state,
                         int selected_choice) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  if (TravelVideo* video = ui.travel_video()) video->start_playing();

  const int width = ui.width();
  const int height = ui.height();
  const EventScreenLayout layout = event_screen_layout(width, height, event.choices.size());
  std::vector<Rect> panels{layout.title_panel, layout.narrative_panel, layout.header_panel};
  for (int i = 0; i < layout.choice_count; ++i) panels.push_back(layout.choice_panel(i));
  const StatusPanelsLayout status = status_panels_layout(width, event_status_top(height));
  panels.insert(panels.end(), {status.resources, status.party, status.controls});
  fill_except(renderer, DARK_GRAY, panels);

  const Rect title = layout.title_panel;
  ui.draw_panel(title.x, title.y, title.w, title.h, DARK_BROWN, BRIGHT_RED, true);
  {
    const ClipScope clip(renderer, inside(title, THICK_BORDER));
    ui.draw_text_fitted(one_line(event.title), FontRole::TITLE, OFF_WHITE, layout.title_centre.x, layout.title_centre.y,
                        TextAnchor::CENTER, title.w - 2 * TITLE_PADDING, 1);
  }

  const Rect narrative = layout.narrative_panel;
  ui.draw_panel(narrative.x, narrative.y, narrative.w, narrative.h, BLACK, ORANGE, true);
  {
    const Rect room = inside(narrative, THICK_BORDER);
    const ClipScope clip(renderer, room);
    const int lines = (room.y + room.h - layout.narrative_text.y) / ui.line_height(FontRole::BODY);
    ui.draw_text_fitted(event.narrative, FontRole::BODY, OFF_WHITE, layout.narrative_text.x,
                        layout.narrative_text.y, TextAnchor::TOP_LEFT, layout.narrative_wrap_width, lines);
  }

  const Rect header = layout.header_panel;
  ui.draw_panel(header.x, header.y, header.w, header.h, DARK_BLUE, BRIGHT_YELLOW, false);
  ui.draw_text("Choose Your Action:", FontRole::HEADING, OFF_WHITE, layout.header_text.x, layout.header_text.y);

  for (int i = 0; i < layout.choice_count; ++i) {
    const Rect panel = layout.choice_panel(i);
    // Choices laid out below the window cannot be seen; there is nothing to draw.
    if (panel.y >= height) continue;
    draw_choice(ui, event.choices[static_cast<std::size_t>(i)], i, i == selected_choice, panel,
                layout.choice_wrap_width, game_state);
  }

  const bool every_choice_locked =
      std::none_of(event.choices.begin(), event.choices.end(),
                   [&](const events::Choice& choice) { return choice.is_available(game_state); });
  draw_hint_line(ui, event_hint_line(layout, every_choice_locked));

  draw_status_panels(ui, game_state, event_status_top(height), StatusPanelsVariant::EVENT);
}

}  // namespace wayfarrow::ui
