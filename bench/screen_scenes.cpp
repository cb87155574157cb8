/*
 * Builds the named sample scenes that the frame benchmark and the screenshot tool draw. Each scene
 * is a ScreenScene with a draw callback; the travel and loading scenes also get a callback that
 * draws only what changed since the previous frame. One sample journey state and event log are
 * made once. Each scene gets a copy with a few fields changed (poorer, won, lost, stocked, camped,
 * at the fort), held in a shared_ptr that the callbacks capture by value, so the data outlives
 * screen_scenes() and can be shared between scenes.
 */
#include "screen_scenes.hpp"

#include "core/events/fallback_deck.hpp"
#include "core/journey/journey_records.hpp"
#include "core/layout/event_log.hpp"
#include "core/state/item_catalog.hpp"
#include "core/trail/trail_loader.hpp"
#include "core/layout/timeline.hpp"
#include "core/runner/store_screen_model.hpp"
#include "shell/screens/camp_screen.hpp"
#include "shell/screens/event_screen.hpp"
#include "shell/screens/game_over_screen.hpp"
#include "shell/screens/hunt_screen.hpp"
#include "shell/screens/inventory_screen.hpp"
#include "shell/screens/loading_screen.hpp"
#include "shell/screens/resolution_screen.hpp"
#include "shell/screens/store_screen.hpp"
#include "shell/screens/travel_screen.hpp"

namespace wayfarrow::bench {

namespace {

using ui::LogCategory;
using ui::ResourceDelta;

// Three weeks on the trail, somewhere along the Kansas River.
state::GameState journey_state() {
  state::GameState s;
  s.day = 23;
  s.miles_traveled = 341;
  s.food = 184;
  s.water = 17;
  s.ammo = 38;
  s.money = 145;
  s.wagon_health = 64;
  // Two party members are left hurt, and one of them badly, so the screens have low health values
  // to show.
  s.party[1].health = 47;
  s.party[3].health = 18;
  // A single rope: the locked ferry event below asks for two.
  s.add_item("itm_rope", 1);
  return s;
}

// A log as the controller writes it: opening lines, then day after day of travel with
// warnings and events, past the 50-entry limit.
ui::EventLog full_log() {
  ui::EventLog log;
  log.add_to_log("The wagons are packed. Your family stands at the edge of Independence, Missouri, gazing westward.",
                 LogCategory::SUCCESS);
  log.add_to_log("4 souls brave enough to chase the promise of Oregon. The trail awaits.");
  log.add_to_log("'It's 2,000 miles to Oregon City,' the guide warns. 'May fortune favor you.'");
  int miles = 0;
  // Each day's distance cycles through 12 to 18 miles: day 2 gives 12 + 2 = 14, and day 7 gives 12
  // + 0 = 12.
  for (int day = 2; day <= 23; ++day) {
    const int today = 12 + day % 7;
    miles += today;
    log.add_to_log("Day " + std::to_string(day) + ": Another " + std::to_string(today) + " miles closer to Oregon.",
                   LogCategory::INFO,
                   {ResourceDelta{"food", -8}, ResourceDelta{"water", -4}, ResourceDelta{"ammo", 0},
                    ResourceDelta{"money", 0}},
                   true);
    // From day 18 on, the gallons count down as 40 - day: day 18 reads 22 and day 23 reads 17,
    // which matches the water in journey_state().
    if (day >= 18) log.add_to_log("Water running low (" + std::to_string(40 - day) + " gallons). Must find a creek.",
                                  LogCategory::WARNING);
    if (day == 21) log.add_to_log("Tom looks pale and weak. Health declining.", LogCategory::WARNING);
    // The trader appears on days 6, 12 and 18. Each visit adds three lines: the event, the choice
    // and the priced result.
    if (day % 6 == 0) {
      log.add_to_log("Event: Traveling Trader");
      log.add_to_log("You chose: Buy food (25 coins)");
      log.add_to_log("You purchase food supplies from the trader at a premium price.", LogCategory::SUCCESS,
                     {ResourceDelta{"food", 40}, ResourceDelta{"water", 0}, ResourceDelta{"ammo", 0},
                      ResourceDelta{"money", -25}});
    }
    if (day == 22) {
      log.add_to_log("The rainwater collected debris and someone gets sick from drinking it.", LogCategory::DANGER,
                     {ResourceDelta{"food", -4}});
    }
  }
  return log;
}

// Finds a deck event by its id with a linear scan. An unknown id falls back to the deck's first
// event, so a scene still has something to draw.
const events::EventDraft& deck_event(const events::FallbackDeck& deck, std::string_view id) {
  for (const events::EventDraft& event : deck.events()) {
    if (event.event_id == id) return event;
  }
  return deck.events().front();
}

// Five choices, two of them locked.
events::EventDraft five_choice_event() {
  events::EventDraft event;
  event.event_id = "sample_ferry";
  event.title = "The Ferry at Red Bank";
  event.narrative =
      "A flat-bottomed ferry waits where the river widens. The ferryman leans on his pole and names his "
      "price, while a family ahead of you argues about fording upstream where the water looks shallow but "
      "the current runs fast over hidden stones.";
  // Each choice is an id, its text and its prerequisites. An empty list means the choice has no
  // condition.
  event.choices = {
      {"pay", "Pay the ferryman (40 coins)", {events::Prerequisite{"min_resource", "money", events::Number(40)}}},
      {"ford", "Ford upstream with the family ahead", {}},
      {"rope", "Rope the wagon across yourselves", {events::Prerequisite{"has_item", "itm_rope", events::Number(2)}}},
      {"wait", "Wait a day for the river to fall", {}},
      {"guide", "Ask a guide to find a safer crossing", {events::Prerequisite{"skill_check", "guide", events::Number(3)}}},
  };
  return event;
}

}  // namespace

std::vector<ScreenScene> screen_scenes() {
  // Every callback captures these shared_ptrs by value. That keeps the data alive after this
  // function returns, and scenes that need the same data share one copy.
  const auto state = std::make_shared<state::GameState>(journey_state());
  const auto log = std::make_shared<ui::EventLog>(full_log());
  const auto deck = std::make_shared<events::FallbackDeck>();
  const auto catalog = std::make_shared<state::ItemCatalog>();
  // The landmarks on the timeline, from the data files beside the program.
  const std::shared_ptr<const trail::Route> route = trail::load_game_trail().route;

  std::vector<ScreenScene> scenes;
  // The travel screen as the loop draws it while only the video moves, and a frame of
  // it drawn whole (a day on the trail, a log line, a scroll).
  scenes.push_back({"travel",
                    [state, log, route](ui::GameUI& ui, int) {
                      ui::render_travel_screen(ui, *state, *log, true, route.get());
                    },
                    [state](ui::GameUI& ui, int) { return ui::render_travel_video_frame(ui, *state); }});
  // This scene has no second callback, so every frame, including frame 0, is drawn in full by
  // render_travel_screen.
  scenes.push_back({"travel_whole", [state, log, route](ui::GameUI& ui, int) {
                      ui::render_travel_screen(ui, *state, *log, true, route.get());
                    }});

  // Captures `scenes` by reference, so it must only be called while `scenes` is alive. The event
  // is moved into a shared_ptr so the copyable callback can hold it cheaply. `selected` is the
  // highlighted choice index passed to the renderer.
  const auto add_event = [&](std::string name, events::EventDraft event, int selected) {
    const auto shared_event = std::make_shared<events::EventDraft>(std::move(event));
    scenes.push_back({std::move(name), [state, shared_event, selected](ui::GameUI& ui, int) {
                        ui::render_event_screen(ui, *shared_event, *state, selected);
                      }});
  };
  add_event("event_2", deck_event(*deck, "fallback_hunting"), 0);
  add_event("event_3", deck_event(*deck, "fallback_river_crossing"), 1);
  add_event("event_5", five_choice_event(), 1);
  // A copy, so lowering money to 22 here leaves the 145 coins of the other scenes alone.
  auto poor = std::make_shared<state::GameState>(*state);
  poor->money = 22;
  const auto fort = std::make_shared<events::EventDraft>(deck_event(*deck, "fallback_fort"));
  // Highlights the fourth choice of the deck's fort event.
  scenes.push_back({"event_7", [poor, fort](ui::GameUI& ui, int) { ui::render_event_screen(ui, *fort, *poor, 3); }});
  // A generated event whose every choice is locked for this party: the hint offers Escape.
  auto locked = five_choice_event();
  // Keeps only the three conditioned choices: pay, rope and guide. Then it raises pay to 400 coins
  // against the party's 145, and the guide check from 3 to 8.
  locked.choices = {locked.choices[0], locked.choices[2], locked.choices[4]};
  locked.choices[0] = {"pay", "Pay the ferryman (400 coins)", {events::Prerequisite{"min_resource", "money", events::Number(400)}}};
  locked.choices[2].prerequisites = {events::Prerequisite{"skill_check", "guide", events::Number(8)}};
  add_event("event_locked", std::move(locked), 0);

  // Frame 0 is the moment 1.26 s into the wait; later frames move on, and the loop draws
  // only what moved since the frame before.
  scenes.push_back({"loading", [](ui::GameUI& ui, int frame) { ui::render_loading_screen(ui, 1.26 + frame / 60.0); },
                    [](ui::GameUI& ui, int frame) {
                      // Frame n shows the screen at 1.26 + n/60 seconds. The changes callback
                      // redraws from the previous frame's moment to this one; for frame 1 that is
                      // 1.26 to about 1.277.
                      return ui::render_loading_screen_changes(ui, 1.26 + (frame - 1) / 60.0, 1.26 + frame / 60.0);
                    }});
  scenes.push_back({"outcome", [](ui::GameUI& ui, int) {
                      ui::render_resolution_screen(
                          ui,
                          "Your hunters bring down a buck! Fresh meat for the party. The smoke of the cook fire "
                          "drifts over the camp as the sun sets behind the bluffs, and for one evening nobody "
                          "speaks of the miles still ahead.");
                    }});

  // A finished journey: day 131 with 2004 miles, flagged both as a victory and as game over.
  auto won = std::make_shared<state::GameState>(*state);
  won->victory = true;
  won->is_game_over = true;
  won->day = 131;
  won->miles_traveled = 2004;
  scenes.push_back({"victory", [won](ui::GameUI& ui, int) { ui::render_game_over_screen(ui, *won); }});
  // A loss on day 78 at 1123 miles, with no food and three of the party at zero health.
  auto lost = std::make_shared<state::GameState>(*state);
  lost->is_game_over = true;
  lost->food = 0;
  lost->day = 78;
  lost->miles_traveled = 1123;
  lost->party[0].health = 0;
  lost->party[1].health = 0;
  lost->party[3].health = 0;
  scenes.push_back({"defeat", [lost](ui::GameUI& ui, int) { ui::render_game_over_screen(ui, *lost); }});

  // The same defeat after nine earlier journeys: the score, the best ten with this
  // journey's row marked, and the graves with an epitaph being typed.
  auto records = std::make_shared<journey::JourneyRecords>();
  // Nine past journeys with everyone dead, ending on days 40, 49, … 112 at 500, 630, … 1540 miles.
  // Each record is opened with begin_journey before journey_ended closes it.
  for (int i = 0; i < 9; ++i) {
    state::GameState past;
    records->begin_journey(past);
    past.is_game_over = true;
    past.day = 40 + 9 * i;
    past.miles_traveled = 500 + 130 * i;
    for (auto& member : past.party) member.health = 0;
    records->journey_ended(past);
  }
  {
    // The current journey is recorded last, ending as the `lost` state with a cause of death
    // added. Then an epitaph is started for party member 1 and partly typed, so the screen shows
    // text being entered.
    state::GameState start;
    records->begin_journey(start);
    auto ended = *lost;
    ended.party[1].cause_of_death = "cholera";
    records->journey_ended(ended);
    records->begin_epitaph(1);
    records->type_text("Beloved brother");
  }
  scenes.push_back(
      {"defeat_records", [lost, records](ui::GameUI& ui, int) { ui::render_game_over_screen(ui, *lost, records.get()); }});

  // A copy with three more item kinds, so the inventory lists more than the single rope.
  auto stocked = std::make_shared<state::GameState>(*state);
  stocked->add_item("itm_medicine", 3);
  stocked->add_item("itm_tools", 1);
  stocked->add_item("itm_wheel", 1);
  scenes.push_back({"inventory", [stocked, catalog](ui::GameUI& ui, int) {
                      ui::render_inventory_screen(ui, *stocked, *catalog);
                    }});
  // The camp on day 1, its rations row selected, a grueling pace set and the party worn.
  auto camped = std::make_shared<state::GameState>(*state);
  camped->pace = state::Pace::GRUELING;
  camped->party[1].health = 45;
  camped->party[3].health = 15;
  scenes.push_back({"camp", [camped](ui::GameUI& ui, int) {
                      ui::CampScreenModel model;
                      // The header pairs the day number with the formatted calendar date of that
                      // day.
                      model.date_line = ui::timeline_day_text(camped->day, state::format_date(camped->date()));
                      model.rows = {{"Pace", ui::capitalised(state::to_string(camped->pace)), true, false},
                                    {"Rations", ui::capitalised(state::to_string(camped->rations)), true, false},
                                    {"Rest", "3 days", true, true},
                                    {"Departure", state::format_date(camped->departure), true, false}};
                      // Index 1 selects the Rations row of the four rows above.
                      model.selected = 1;
                      // Each party member becomes a name and health pair, in party order.
                      for (const auto& m : camped->party) model.party.push_back({m.name, m.health});
                      ui::render_camp_screen(ui, model);
                    }});
  // Hunts on the plains and in the mountains, a few seconds in, with one shot fired at
  // the first animal in sight; frame n is n sixtieths of a second later.
  for (const auto& [name, stretch] : {std::pair{"hunt_plains", "Western Plains"}, {"hunt_mountains", "Rocky Mountains"}}) {
    // Each frame builds a new hunt from the fixed seed 1850 and replays it from the start. Frame n
    // therefore depends only on n, not on frames drawn before it.
    scenes.push_back({name, [stretch](ui::GameUI& ui, int frame) {
                        hunt::HuntSetup setup;
                        setup.stretch = stretch;
                        setup.rounds = 20;
                        setup.hunter_skill = 6;
                        setup.seed = 1850;
                        hunt::Hunt h(setup);
                        h.advance(3.0, {});
                        // The shot is taken only if an animal is in sight after 3 s. The
                        // zero-length advance moves the aim to the animal's centre before fire()
                        // runs.
                        if (!h.animals().empty()) {
                          const ui::Rect b = h.animals().front().bounds();
                          h.advance(0, hunt::HuntInput{0, 0, ui::Point{b.x + b.w / 2, b.y + b.h / 2}});
                          h.fire();
                        }
                        // Then the hunt runs on for 0.1 + n/60 seconds with steady movement input
                        // and no aim point.
                        h.advance(0.1 + frame / 60.0, hunt::HuntInput{0.3, -0.2, std::nullopt});
                        const ui::HuntLayout layout = ui::hunt_layout(ui.width(), ui.height());
                        ui::HuntView view;
                        view.draw(ui, ui::hunt_screen_model(h, layout, 200, ""));
                        // The view is released after each frame because every frame creates a new
                        // one.
                        view.release();
                      }});
  }
  // The store at Fort Hall with the shipped prices: 120 lb of food and a wheel to buy,
  // a rope to sell, the Food row selected.
  const auto prices = trail::load_game_trail().prices;
  auto at_fort = std::make_shared<state::GameState>(*state);
  at_fort->add_item("itm_rope", 1);
  at_fort->money = 120;
  scenes.push_back({"store", [at_fort, catalog, prices](ui::GameUI& ui, int) {
                      const auto goods = store::store_goods(*catalog);
                      // One order entry per store good, all starting at zero. Positive entries buy
                      // that many units and negative ones sell.
                      runner::StoreVisit visit{"fort_hall", store::Order(goods.size(), 0), 0,
                                               "Sold 1 Blanket for $3 at Fort Hall; money left $120.",
                                               runner::GameMode::TRAVEL};
                      visit.order[0] = 12;
                      visit.order[3] = 1;  // a wagon wheel
                      visit.order[5] = -1;  // the rope
                      ui::render_store_screen(ui, runner::store_screen_model(*at_fort, *catalog, prices->at("fort_hall"),
                                                                             goods, visit));
                    }});
  // The scenes come back in the order they were pushed; scenes that came from one copy still share
  // it.
  return scenes;
}

}  // namespace wayfarrow::bench
