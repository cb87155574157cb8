#pragma once
// The store screen: the goods with their prices, what the wagon holds and the amounts
// to buy (the selected row on deep slate, arrows to change it), the money and the
// wagon's weight after the order against the 2,000 lb overload line, the store's last
// word and the hint line. It draws the model filled in from the controller, at the
// places store_layout gives. Main thread only.

#include "core/layout/store_layout.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

void render_store_screen(GameUI& ui, const StoreScreenModel& model);

}  // namespace wayfarrow::ui
