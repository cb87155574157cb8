// Every screen paints every pixel of the window: its background goes only where its
// panels do not, so a panel that moves or shrinks must not leave a hole that shows the
// frame before. Each screen is drawn over two colours no screen uses; neither may
// remain anywhere.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/fallback_deck.hpp"
#include "core/layout/event_log.hpp"
#include "core/state/item_catalog.hpp"
#include "screen_checks.hpp"
#include "shell/primitives.hpp"
#include "shell/screens/event_screen.hpp"
#include "shell/screens/game_over_screen.hpp"
#include "shell/screens/inventory_screen.hpp"
#include "shell/screens/loading_screen.hpp"
#include "shell/screens/resolution_screen.hpp"
#include "shell/screens/travel_screen.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::count_colour;

// Bright and saturated: an anti-aliased glyph's edge over a dark fill can come out as
// a near-black like (1, 2, 3), but never as these.
constexpr Rgba UNUSED_COLOURS[] = {Rgba{0, 255, 1}, Rgba{255, 0, 255}};

class ScreenBackgroundTest : public screen_checks::ScreenTest {
 protected:
  void expect_every_pixel_painted(const std::string& name, const std::function<void(GameUI&)>& draw) {
    SCOPED_TRACE(name);
    for (const Rgba unused : UNUSED_COLOURS) {
      fill(ui().renderer(), unused);
      draw(ui());
      const FrameImage image = frame();
      EXPECT_EQ(count_colour(image, Rect{0, 0, image.width, image.height}, unused), 0);
    }
  }
};

TEST_F(ScreenBackgroundTest, EveryScreenPaintsTheWholeWindow) {
  state::GameState state;
  state.add_item("itm_rope", 1);
  EventLog log;
  for (int i = 0; i < 30; ++i) log.add_to_log("Day " + std::to_string(i) + " on the trail.");
  expect_every_pixel_painted("travel", [&](GameUI& ui) { render_travel_screen(ui, state, log, false); });
  expect_every_pixel_painted("loading", [](GameUI& ui) { render_loading_screen(ui, 2.5); });
  expect_every_pixel_painted("outcome", [](GameUI& ui) { render_resolution_screen(ui, "The river is kind."); });
  expect_every_pixel_painted("inventory",
                             [&](GameUI& ui) { render_inventory_screen(ui, state, state::ItemCatalog{}); });

  state::GameState won = state;
  won.is_game_over = true;
  won.victory = true;
  expect_every_pixel_painted("victory", [&](GameUI& ui) { render_game_over_screen(ui, won); });
  state::GameState lost = state;
  lost.is_game_over = true;
  expect_every_pixel_painted("defeat", [&](GameUI& ui) { render_game_over_screen(ui, lost); });

  // Every event of the deck: two to seven choices, the last selected.
  const events::FallbackDeck deck;
  for (const events::EventDraft& event : deck.events()) {
    const int selected = static_cast<int>(event.choices.size()) - 1;
    expect_every_pixel_painted(event.event_id,
                               [&](GameUI& ui) { render_event_screen(ui, event, state, selected); });
  }
}

}  // namespace
}  // namespace wayfarrow::ui
