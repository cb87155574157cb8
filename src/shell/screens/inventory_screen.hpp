#pragma once
// The inventory screen: the supplies with their icons, and the special items sorted by
// id, three to a row, at most 24 of them ("No special items" when the wagon holds
// none). Texts on the tan panels are dark: the money in a dark orange, the empty
// listing in dark grey; the icons' tan parts turn brown there. Main thread only.

#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

void render_inventory_screen(GameUI& ui, const state::GameState& game_state,
                             const state::ItemCatalog& item_catalog);

}  // namespace wayfarrow::ui
