#pragma once
// Reads the trail's data files: landmarks.json (the route's landmarks, some with an
// event of their own), events/*.json (the deck's events beyond the seven in code) and
// prices.json (the stores' prices at Independence and the forts).
// Events are read through the same builders as a model's event and resolution replies
// and checked by the same validation, plus the keys only the files carry: each event's
// stretches ("segments") and history note, each choice's resolution with its optional
// success check. A key the format does not name is an error at every level.
//
// Nothing here stops the game: a file that cannot be read, or an event or landmark that
// fails, is named on the console with its file, event and failing field, and left out.
// A missing folder gives one console line, and the deck keeps its seven.
//
// Pure apart from reading the files and printing; called once at start, on the main
// thread.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/deck_content.hpp"
#include "core/hazards/hazard_tables.hpp"
#include "core/state/item_catalog.hpp"
#include "core/store/price_table.hpp"
#include "core/trail/landmarks.hpp"

namespace wayfarrow::trail {

// What the files hold after every failing part is left out.
struct TrailContent {
  std::shared_ptr<const events::DeckContent> deck = std::make_shared<const events::DeckContent>();
  std::shared_ptr<const Route> route = std::make_shared<const Route>();
  // The weather and conditions tables (weather.json, conditions.json); empty ones when
  // the files are missing or fail, and the journey then plays without them.
  std::shared_ptr<const hazards::HazardTables> hazards = std::make_shared<const hazards::HazardTables>();
  // The stores' prices; a place whose entry failed has none, and its store is closed.
  std::shared_ptr<const store::PriceTable> prices = std::make_shared<const store::PriceTable>();
};

// The stretch names an event's "segments" may hold, besides "anywhere".
bool is_stretch_name(std::string_view name);

// One event object as a deck event: with `segments` and `history` required for the
// deck, neither allowed (segments) or needed (history) for a landmark's event. On
// failure gives nothing and sets `failure` to "{field}: {message}".
std::optional<events::DeckEvent> read_deck_event(const nlohmann::json& object, bool landmark_event,
                                                 const state::ItemCatalog& item_catalog, std::string& failure);

// Reads `folder`/weather.json and conditions.json first, then `folder`/landmarks.json,
// every `folder`/events/*.json, in name order, and `folder`/prices.json (one entry a
// place; a second entry for a place is left out). An event whose START_CONDITION names
// no condition of the table is left out.
// Event ids must be unique across the files and the seven in code; the first one kept
// wins and a later one with the same id is left out.
TrailContent load_trail(const std::filesystem::path& folder, const state::ItemCatalog& item_catalog);

// load_trail on the game's data folder ("trail" inside it). The game hands its deck
// events to the gateway's deck.
TrailContent load_game_trail();

}  // namespace wayfarrow::trail
