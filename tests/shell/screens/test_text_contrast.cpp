// Every text of every screen against the fill it is drawn on: one table, checked twice,
// from the palette (the text's colour against the fill) and from the drawn frame (the
// strongest pixel in the text's box against the fill). Texts in the body, small and
// tiny fonts need 4.5:1; headings and titles 3:1.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/events/event_draft.hpp"
#include "core/layout/contrast.hpp"
#include "core/layout/event_log.hpp"
#include "core/layout/status_levels.hpp"
#include "screen_checks.hpp"
#include "shell/key_hints.hpp"
#include "shell/screens/event_screen.hpp"
#include "shell/screens/game_over_screen.hpp"
#include "shell/screens/inventory_screen.hpp"
#include "shell/screens/loading_screen.hpp"
#include "shell/screens/resolution_screen.hpp"
#include "shell/screens/travel_screen.hpp"

namespace wayfarrow::ui {
namespace {

using Draw = std::function<void(GameUI&)>;

// Every party member gets the same health. The cases pass equal values (100, 40, 10) for health
// and wagon so that one state selects the good, middle or low shade for both.
state::GameState with_levels(int health, int wagon) {
  state::GameState s;
  for (auto& member : s.party) member.health = health;
  s.wagon_health = wagon;
  return s;
}

// The travel screen with one log entry of `category` (at the top of the log).
Draw travel(LogCategory category, bool online, const state::GameState& s) {
  // The state is captured by value, so the returned Draw can outlive the caller's state. Each call
  // builds a fresh log holding one entry, with a Food change of -8 and a Water change of 5, which
  // the "a loss" and "a gain" boxes read.
  return [=](GameUI& ui) {
    EventLog log;
    log.add_to_log("A line of the log to read", category, {{"Food", -8}, {"Water", 5}});
    render_travel_screen(ui, s, log, online);
  };
}

// Defaults to an INFO entry, online (the AI ON label) and a default GameState.
Draw travel(LogCategory category = LogCategory::INFO, bool online = true) {
  return travel(category, online, state::GameState());
}

// Three choices: the first selected, the second plain, the third locked (it needs ten
// rifles).
Draw event_screen() {
  // The third choice requires ten itm_rifle, which a default GameState is expected not to meet, so
  // it is drawn locked with a reason line. Choice 0 is selected.
  return [](GameUI& ui) {
    events::EventDraft event;
    event.event_id = "contrast";
    event.title = "River Crossing";
    event.narrative = "The river runs high after the rain.";
    event.choices = {events::Choice{"a", "Pay the ferryman", {}}, events::Choice{"b", "Ford the river", {}},
                     events::Choice{"c", "Fight them off",
                                    {events::Prerequisite{"has_item", "itm_rifle", events::Number(10)}}}};
    render_event_screen(ui, event, state::GameState{}, 0);
  };
}

// The first `survivors` members get health 50 and the rest 0. For example, game_over(false, 1)
// leaves one alive for the "few" shade, and game_over(true, 4) leaves all alive for "most".
Draw game_over(bool victory, int survivors) {
  return [=](GameUI& ui) {
    state::GameState s;
    s.victory = victory;
    for (std::size_t i = 0; i < s.party.size(); ++i) s.party[i].health = static_cast<int>(i) < survivors ? 50 : 0;
    render_game_over_screen(ui, s);
  };
}

// With empty set, the inventory is cleared so the screen shows its no-items line; otherwise the
// default inventory is listed.
Draw inventory(bool empty) {
  return [=](GameUI& ui) {
    state::GameState s;
    if (empty) s.inventory.clear();
    render_inventory_screen(ui, s, state::ItemCatalog{});
  };
}

// `draw` with the pointer over the hint of `key`.
Draw hovering(runner::Key key, Draw draw) {
  // The hover is cleared after drawing because every case shares one GameUI. Without the reset, a
  // later case would be drawn with this key still hovered.
  return [=](GameUI& ui) {
    ui.set_hovered_hint(key);
    draw(ui);
    ui.set_hovered_hint(std::nullopt);
  };
}

// One row of the contrast table. box must lie entirely on fill so that fill is the right
// background for the drawn check.
struct Case {
  const char* text;
  Draw draw;
  Rect box;  // canvas pixels around the text, inside its fill
  Rgba colour;
  Rgba fill;
  bool large;  // heading or title size
};

// A plain test, not the ScreenTest fixture. It makes its own GameUI and captures frames from it
// directly.
TEST(TextContrast, EveryTextReadsOnItsFill) {
  // Both screens are drawn with fixed arguments, so every case that uses them sees the same frame.
  const Draw resolution = [](GameUI& ui) { render_resolution_screen(ui, "You cross the river safely."); };
  const Draw loading = [](GameUI& ui) { render_loading_screen(ui, 1.26); };
  // Boxes are fixed canvas coordinates, not read from the layouts. A text that moves out of its
  // box fails the "drawn" count even if its colours still pass.
  const Case cases[] = {
      // Travel screen.
      {"travel: title", travel(), {150, 24, 476, 44}, BRIGHT_YELLOW, BLACK, true},
      {"log: title", travel(), {822, 30, 200, 36}, BRIGHT_YELLOW, BLACK, true},
      {"log: info entry", travel(LogCategory::INFO), {822, 70, 300, 18}, OFF_WHITE, BLACK, false},
      {"log: warning entry", travel(LogCategory::WARNING), {822, 70, 300, 18}, ORANGE, BLACK, false},
      {"log: danger entry", travel(LogCategory::DANGER), {822, 70, 300, 18}, RED, BLACK, false},
      {"log: success entry", travel(LogCategory::SUCCESS), {822, 70, 300, 18}, GREEN, BLACK, false},
      {"log: a loss", travel(), {862, 95, 40, 18}, RED, BLACK, false},
      {"log: a gain", travel(), {942, 95, 40, 18}, GREEN, BLACK, false},
      {"log: footer", travel(), {1090, 737, 210, 18}, GRAY, BLACK, false},
      {"AI ON", travel(LogCategory::INFO, true), {1525, 30, 55, 18}, GREEN, BLACK, false},
      {"AI OFF", travel(LogCategory::INFO, false), {1525, 30, 55, 18}, RED, BLACK, false},
      {"timeline: day", travel(), {53, 680, 80, 18}, BRIGHT_YELLOW, BLACK, false},
      {"timeline: miles", travel(), {560, 680, 193, 18}, BRIGHT_YELLOW, BLACK, false},
      {"timeline: stretch names", travel(), {53, 718, 700, 26}, GRAY, BLACK, false},
      {"status: panel title", travel(), {35, 770, 150, 28}, BRIGHT_YELLOW, DARK_GRAY, false},
      {"status: food line", travel(), {68, 812, 170, 20}, OFF_WHITE, DARK_GRAY, false},
      {"status: money", travel(), {293, 852, 60, 20}, GOLD, DARK_GRAY, false},
      {"status: member name", travel(), {555, 812, 120, 20}, OFF_WHITE, DARK_GRAY, false},
      {"status: health, good", travel(LogCategory::INFO, true, with_levels(100, 100)), {873, 814, 60, 16},
       LIGHT_GREEN, DARK_GRAY, false},
      {"status: health, middle", travel(LogCategory::INFO, true, with_levels(40, 40)), {873, 814, 60, 16},
       LIGHT_ORANGE, DARK_GRAY, false},
      {"status: health, low", travel(LogCategory::INFO, true, with_levels(10, 10)), {873, 814, 60, 16},
       LIGHT_RED, DARK_GRAY, false},
      {"status: wagon, good", travel(LogCategory::INFO, true, with_levels(100, 100)), {68, 892, 170, 20},
       LIGHT_GREEN, DARK_GRAY, false},
      {"status: wagon, middle", travel(LogCategory::INFO, true, with_levels(40, 40)), {68, 892, 170, 20},
       LIGHT_ORANGE, DARK_GRAY, false},
      {"status: wagon, low", travel(LogCategory::INFO, true, with_levels(10, 10)), {68, 892, 170, 20}, LIGHT_RED,
       DARK_GRAY, false},
      {"controls: title", travel(), {1300, 768, 150, 26}, BRIGHT_YELLOW, BLACK, false},
      {"controls: key", travel(), {1210, 822, 80, 18}, BRIGHT_YELLOW, BLACK, false},
      {"controls: action", travel(), {1210, 847, 80, 16}, OFF_WHITE, BLACK, false},
      // Event screen, three choices from y 455.
      {"event: title", event_screen(), {500, 84, 600, 34}, OFF_WHITE, DARK_BROWN, true},
      {"event: narrative", event_screen(), {70, 180, 600, 26}, OFF_WHITE, BLACK, false},
      {"event: header", event_screen(), {60, 390, 400, 32}, OFF_WHITE, DARK_BLUE, true},
      {"event: selected choice", event_screen(), {115, 470, 400, 26}, OFF_WHITE, BURNT_ORANGE, false},
      {"event: selected number", event_screen(), {65, 477, 20, 30}, BRIGHT_YELLOW, BURNT_ORANGE, true},
      {"event: choice", event_screen(), {115, 552, 400, 26}, OFF_WHITE, DARK_BROWN, false},
      {"event: choice number on black", event_screen(), {65, 559, 20, 30}, TAN, BLACK, true},
      {"event: locked choice", event_screen(), {115, 634, 400, 26}, DEEP_SLATE, GRAY, false},
      {"event: lock reason", event_screen(), {115, 664, 400, 18}, DARK_RED, GRAY, false},
      {"event: locked number on black", event_screen(), {65, 641, 20, 30}, SLATE_GRAY, BLACK, true},
      {"event: key hint", event_screen(), {560, 700, 480, 24}, LIGHT_GRAY, DARK_GRAY, false},
      // Outcome screen.
      {"outcome: title", resolution, {560, 58, 480, 36}, BRIGHT_YELLOW, DARK_BROWN, true},
      {"outcome: text", resolution, {120, 200, 500, 26}, DARK_BROWN, TAN, false},
      {"outcome: continue hint", resolution, {590, 668, 420, 34}, OFF_WHITE, DARK_BLUE, true},
      // Game-over screens.
      {"victory: title", game_over(true, 4), {420, 40, 760, 60}, GOLD, DARK_BLUE, true},
      {"victory: message", game_over(true, 4), {400, 132, 800, 28}, DARK_BROWN, PLAINS_GREEN, true},
      {"defeat: title", game_over(false, 0), {420, 40, 760, 60}, BRIGHT_RED, BLACK, true},
      {"defeat: message", game_over(false, 0), {400, 132, 800, 28}, OFF_WHITE, DARK_GRAY, true},
      {"game over: statistics heading", game_over(true, 4), {80, 222, 480, 28}, DARK_BROWN, TAN, true},
      {"game over: days", game_over(true, 4), {55, 262, 400, 26}, DARK_BROWN, TAN, false},
      {"game over: survivors, most", game_over(true, 4), {55, 322, 400, 26}, DARK_GREEN, TAN, false},
      {"game over: survivors, few", game_over(false, 1), {55, 322, 400, 26}, DARK_ORANGE, TAN, false},
      {"game over: survivors, none", game_over(false, 0), {55, 322, 400, 26}, DARK_RED, TAN, false},
      {"game over: score total", game_over(true, 4), {55, 634, 400, 26}, DARK_BROWN, TAN, false},
      {"game over: key hints", game_over(false, 0), {500, 904, 600, 28}, BRIGHT_YELLOW, BLACK, true},
      // Inventory screen.
      {"inventory: title", inventory(false), {560, 40, 480, 40}, DARK_BROWN, TAN, true},
      {"inventory: heading", inventory(false), {70, 140, 200, 30}, DARK_BROWN, TAN, true},
      {"inventory: food", inventory(false), {115, 195, 250, 26}, DARK_BROWN, TAN, false},
      {"inventory: money", inventory(false), {450, 250, 300, 26}, DARK_ORANGE, TAN, false},
      {"inventory: an item", inventory(false), {70, 390, 300, 26}, DARK_BROWN, TAN, false},
      {"inventory: no items", inventory(true), {70, 390, 300, 26}, DARK_GRAY, TAN, false},
      {"inventory: return hint", inventory(false), {640, 738, 320, 24}, OFF_WHITE, DARK_BROWN, false},
      // Loading screen.
      {"loading: title", loading, {460, 160, 680, 40}, BRIGHT_YELLOW, DARK_BROWN, true},
      {"loading: working line", loading, {600, 220, 400, 30}, OFF_WHITE, DARK_BLUE, true},
      {"loading: seconds", loading, {700, 440, 200, 22}, BLACK, DARK_BLUE, false},
      {"loading: escape hint", loading, {600, 638, 400, 24}, BLACK, ORANGE, false},
      // Key hints under the pointer, in their hover shades.
      {"hover: controls key", hovering(runner::Key::SPACE, travel()), {1210, 822, 80, 18}, hover_shade(BRIGHT_YELLOW),
       BLACK, false},
      {"hover: controls action", hovering(runner::Key::I, travel()), {1255, 847, 80, 16}, hover_shade(OFF_WHITE),
       BLACK, false},
      {"hover: confirm hint", hovering(runner::Key::RETURN, event_screen()), {800, 700, 240, 24},
       hover_shade(LIGHT_GRAY), DARK_GRAY, false},
      {"hover: continue hint", hovering(runner::Key::SPACE, resolution), {590, 668, 420, 34}, hover_shade(OFF_WHITE),
       DARK_BLUE, true},
      {"hover: restart hint", hovering(runner::Key::R, game_over(false, 0)), {390, 892, 820, 50},
       hover_shade(BRIGHT_YELLOW), BLACK, true},
      {"hover: return hint", hovering(runner::Key::ESCAPE, inventory(false)), {640, 738, 320, 24},
       hover_shade(OFF_WHITE), DARK_BROWN, false},
      {"hover: escape hint", hovering(runner::Key::ESCAPE, loading), {600, 638, 400, 24}, hover_shade(BLACK), ORANGE,
       false},
  };
  // One GameUI for all cases. Each case draws over whatever the previous case left on the canvas.
  GameUI ui;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The same threshold is applied to both the palette check and the drawn check.
    const double least = c.large ? LARGE_TEXT_CONTRAST : TEXT_CONTRAST;
    EXPECT_GE(contrast_ratio(c.colour, c.fill), least) << "palette";
    c.draw(ui);
    const FrameImage f = ui.capture_frame();
    // The text is there in its own colour, and its glyphs stand out from the fill.
    EXPECT_GT(screen_checks::count_colour(f, c.box, c.colour), 3) << "drawn";
    EXPECT_GE(screen_checks::strongest_contrast(f, c.box, c.fill), least) << "drawn";
  }
}

}  // namespace
}  // namespace wayfarrow::ui
