/*
 * Draws the event screen: a title, the narrative, a header, one panel per choice, and the status
 * panels beneath. Positions come from event_screen_layout. The background is filled around every
 * panel first, then each panel is drawn over its own area. Each choice's colours depend on whether
 * it is available and selected, and a locked choice also shows its lock reason.
 */
#include "game/ui/screens/event_screen.hpp"

#include <string>
#include <vector>

#include "game/ui/layout/event_screen_layout.hpp"
#include "game/ui/layout/screen_layout.hpp"
#include "game/ui/primitives.hpp"
#include "game/ui/status_panels.hpp"
#include "game/ui/travel_video.hpp"

namespace wayfarrow::ui {

namespace {

struct ChoiceColours {
  Rgba fill;
  Rgba border;
  Rgba text;
};

ChoiceColours choice_colours(bool available, bool selected) {
  // Unavailability wins over selection: a locked choice is drawn gray even when it is highlighted.
  if (!available) return ChoiceColours{GRAY, DARK_GRAY, DARK_GRAY};
  if (selected) return ChoiceColours{ORANGE, BRIGHT_YELLOW, OFF_WHITE};
  return ChoiceColours{DARK_BROWN, TAN, OFF_WHITE};
}

void draw_choice(GameUI& ui, const events::Choice& choice, int index, bool selected, Rect panel,
                 int wrap_width, const state::GameState& game_state) {
  SDL_Renderer* renderer = ui.renderer();
  const bool available = choice.is_available(game_state);
  const ChoiceColours colours = choice_colours(available, selected);
  // Only the selected choice gets the thick border.
  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, colours.fill, colours.border, selected);

  const Point badge{panel.x + 35, panel.y + 35};
  fill_circle(renderer, colours.border, badge, 20);
  // The outer circle of radius 20 in the border colour and the inner one of 16 leave a 4-pixel
  // ring around the number.
  fill_circle(renderer, selected ? colours.fill : BLACK, badge, 16);
  // The badge shows index + 1, so the first choice reads 1, matching the number keys a player
  // sees.
  ui.draw_text(std::to_string(index + 1), FontRole::HEADING, colours.border, badge.x, panel.y + 37,
               TextAnchor::CENTER);

  ui.draw_text(choice.text, FontRole::BODY, colours.text, panel.x + 75, panel.y + 15, TextAnchor::TOP_LEFT,
               wrap_width);
  if (!available) {
    const std::optional<std::string> reason = choice.get_lock_reason(game_state);
    // A locked choice with no reason, or an empty one, shows no lock line.
    if (reason && !reason->empty()) {
      ui.draw_text("\U0001F512 " + *reason, FontRole::SMALL, BRIGHT_RED, panel.x + 75, panel.y + 45);
    }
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
  // Every panel drawn below is listed here so fill_except paints the gray background only around
  // them.
  std::vector<Rect> panels{layout.title_panel, layout.narrative_panel, layout.header_panel};
  // event.choices is later indexed with every i below layout.choice_count, so that count must not
  // exceed the number of choices.
  for (int i = 0; i < layout.choice_count; ++i) panels.push_back(layout.choice_panel(i));
  const StatusPanelsLayout status = status_panels_layout(width, event_status_top(height));
  panels.insert(panels.end(), {status.resources, status.party, status.controls});
  fill_except(renderer, DARK_GRAY, panels);

  const Rect title = layout.title_panel;
  ui.draw_panel(title.x, title.y, title.w, title.h, DARK_BROWN, BRIGHT_RED, true);
  ui.draw_text(event.title, FontRole::TITLE, OFF_WHITE, layout.title_centre.x, layout.title_centre.y,
               TextAnchor::CENTER);

  const Rect narrative = layout.narrative_panel;
  ui.draw_panel(narrative.x, narrative.y, narrative.w, narrative.h, BLACK, ORANGE, true);
  ui.draw_text(event.narrative, FontRole::BODY, OFF_WHITE, layout.narrative_text.x, layout.narrative_text.y,
               TextAnchor::TOP_LEFT, layout.narrative_wrap_width);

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

  ui.draw_text("[UP/DOWN] Navigate  |  [ENTER] Confirm", FontRole::BODY, LIGHT_GRAY, layout.hint_centre.x,
               layout.hint_centre.y, TextAnchor::CENTER);

  // The status panels use the same event_status_top(height) as the panel list above, so the
  // background fill leaves their area open.
  draw_status_panels(ui, game_state, event_status_top(height), StatusPanelsVariant::EVENT);
}

}  // namespace wayfarrow::ui
