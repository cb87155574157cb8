/*
 * Turns the mouse into the same Key values the keyboard produces, and into selection changes on
 * the controller. apply maps window points to the canvas and lets motion select a choice, camp row
 * or store row. It then resolves a click in a fixed order: the current screen's own targets first,
 * then the hint buttons. screen_buttons picks the hint line for the controller's mode from the
 * same functions that draw it, and buttons caches that result per screen variant. update_hover
 * reuses the cache and the pointer position that apply last stored.
 */
#include "shell/loop/pointer_input.hpp"

#include <algorithm>

#include "core/hunt/hunt.hpp"
#include "core/layout/event_screen_layout.hpp"
#include "core/layout/game_over_layout.hpp"
#include "core/layout/hunt_layout.hpp"
#include "core/layout/screen_layout.hpp"
#include "core/layout/window_fit.hpp"
#include "shell/key_hints.hpp"

namespace wayfarrow::runner {

namespace {

// With no current event the count is 0, which also serves as the cache variant.
std::size_t choice_count(const GameController& c) { return c.current_event() ? c.current_event()->choices.size() : 0; }

// Whether the event screen is what the player sees.
bool event_shown(const GameController& c) {
  // Also true in OUTCOME_WAIT before the waiting screen appears, since draw_current_screen keeps
  // the event drawn then.
  return c.current_event() && (c.mode() == GameMode::EVENT || (c.mode() == GameMode::OUTCOME_WAIT &&
                                                               !c.outcome_wait_visible()));
}

bool hunt_finished(const GameController& c) { return c.hunt() && c.hunt()->finished(); }

// Copies a fixed array of buttons into a vector, so the Controls panel returns the same type as
// the hint lines.
template <typename Buttons>
std::vector<ui::HintButton> listed(const Buttons& buttons) {
  return std::vector<ui::HintButton>(buttons.begin(), buttons.end());
}

}  // namespace

ui::CampLayout camp_layout_of(const GameController& c, const ui::GameUI& ui) {
  return ui::camp_layout(ui.width(), ui.height(), c.camp_rows_shown().size(), c.game_state().party.size());
}

ui::StoreLayout store_layout_of(const GameController& c, const ui::GameUI& ui) {
  return ui::store_layout(ui.width(), ui.height(), c.store_goods().size());
}

std::vector<ui::HintButton> screen_buttons(const GameController& c, const ui::GameUI& ui) {
  const int width = ui.width();
  const int height = ui.height();
  // Checked before the switch, so an outcome wait whose screen is not yet visible gets the event's
  // buttons rather than the wait line.
  if (event_shown(c)) {
    return ui::hint_buttons(
        ui, ui::event_hint_line(ui::event_screen_layout(width, height, choice_count(c)), c.every_choice_locked()));
  }
  switch (c.mode()) {
    case GameMode::TRAVEL:
      return listed(ui::controls_buttons(ui, ui::status_panels_layout(width, ui::travel_layout(width, height).status_top)));
    case GameMode::LOADING: return ui::hint_buttons(ui, ui::wait_hint_line(width, ui::LOADING_HINT));
    case GameMode::OUTCOME_WAIT: return ui::hint_buttons(ui, ui::wait_hint_line(width, ui::OUTCOME_WAIT_HINT));
    case GameMode::RESOLUTION:
      // Only while the outcome is drawn.
      if (!c.current_resolution() || c.current_resolution()->empty()) return {};
      return ui::hint_buttons(ui, ui::resolution_hint_line(width));
    case GameMode::INVENTORY: return ui::hint_buttons(ui, ui::inventory_hint_line(width));
    case GameMode::GAME_OVER: return ui::hint_buttons(ui, ui::game_over_hint_line(width));
    case GameMode::CAMP: return ui::hint_buttons(ui, ui::camp_hint_line(camp_layout_of(c, ui).hint_centre));
    case GameMode::HUNT:
      return ui::hint_buttons(ui, ui::hunt_hint_line(ui::hunt_layout(width, height).hint_centre, hunt_finished(c)));
    case GameMode::STORE: return ui::hint_buttons(ui, ui::store_hint_line(store_layout_of(c, ui).hint_centre));
    case GameMode::EVENT: break;  // no event to show
  }
  return {};
}

std::optional<ui::Point> PointerInput::to_canvas(ui::Point window_point, const ui::GameUI& ui) const {
  const ui::Size canvas{ui.width(), ui.height()};
  return ui::window_to_canvas(ui::fit_canvas(canvas, ui.window_size()), canvas, window_point);
}

const std::vector<ui::HintButton>& PointerInput::buttons(const GameController& c, const ui::GameUI& ui) {
  // The hunt's hint line changes once it has ended; the event's count of choices does
  // not matter there.
  const std::size_t variant = c.mode() == GameMode::HUNT ? static_cast<std::size_t>(hunt_finished(c)) : choice_count(c);
  const auto key = std::make_tuple(c.mode(), c.outcome_wait_visible(), variant);
  auto found = buttons_.find(key);
  // An empty RESOLUTION entry is rebuilt each time. screen_buttons returns nothing until the
  // outcome is drawn, and a cached empty list would otherwise keep the Continue button away once
  // it shows.
  if (found == buttons_.end() || (c.mode() == GameMode::RESOLUTION && found->second.empty())) {
    found = buttons_.insert_or_assign(key, screen_buttons(c, ui)).first;
  }
  return found->second;
}

std::optional<Key> PointerInput::apply(const ui::InputPoll& input, GameController& controller,
                                       const ui::GameUI& ui) {
  if (input.pointer_moved) {
    pointer_ = to_canvas(*input.pointer_moved, ui);
    // Selection by motion happens only in EVENT mode, not during the one frame the event stays up
    // while its outcome is awaited.
    if (pointer_ && event_shown(controller) && controller.mode() == GameMode::EVENT) {
      const auto layout = ui::event_screen_layout(ui.width(), ui.height(), choice_count(controller));
      if (const auto choice = ui::choice_at(layout, ui.height(), *pointer_)) {
        controller.select_choice(static_cast<std::size_t>(*choice));
      }
    }
    if (pointer_ && controller.mode() == GameMode::CAMP) {
      if (const auto target = ui::camp_target_at(camp_layout_of(controller, ui), *pointer_)) {
        controller.select_camp_row(target->row);
      }
    }
    if (pointer_ && controller.mode() == GameMode::STORE) {
      if (const auto target = ui::store_target_at(store_layout_of(controller, ui), *pointer_)) {
        controller.select_store_row(target->row);
      }
    }
  }
  // Handled after motion, so a pointer that left the window clears the hover.
  if (input.pointer_left) pointer_.reset();
  if (!input.click) return std::nullopt;

  const std::optional<ui::Point> point = to_canvas(*input.click, ui);
  if (!point) return std::nullopt;
  // The click point becomes the pointer, so hover follows a click even without motion.
  pointer_ = point;
  // Selecting first and then returning Return makes the controller confirm the clicked choice.
  if (controller.mode() == GameMode::EVENT && controller.current_event()) {
    const auto layout = ui::event_screen_layout(ui.width(), ui.height(), choice_count(controller));
    if (const auto choice = ui::choice_at(layout, ui.height(), *point)) {
      controller.select_choice(static_cast<std::size_t>(*choice));
      return Key::RETURN;
    }
  }
  if (controller.mode() == GameMode::CAMP) {
    if (const auto target = ui::camp_target_at(camp_layout_of(controller, ui), *point)) {
      controller.select_camp_row(target->row);
      switch (target->part) {
        case ui::CampPart::LEFT_ARROW: return Key::LEFT;
        case ui::CampPart::RIGHT_ARROW: return Key::RIGHT;
        case ui::CampPart::ROW: {
          // A click on a row that acts (the rest) acts, as on an event's choice.
          const auto rows = controller.camp_rows_shown();
          // Return is sent only for a row whose act is set; any other row has just been selected.
          return rows[target->row]->act ? std::optional(Key::RETURN) : std::nullopt;
        }
      }
    }
  }
  // While an epitaph is being typed, clicks skip the graves and fall through to the hint buttons.
  // Only the first GAME_OVER_GRAVE_ROWS graves have rows to click.
  if (controller.mode() == GameMode::GAME_OVER && !controller.records().typing()) {
    // A click on one of the graves' rows begins typing its epitaph.
    const ui::GameOverLayout layout = ui::game_over_layout(ui.width());
    const std::size_t graves = std::min(controller.records().journey_graves().size(), ui::GAME_OVER_GRAVE_ROWS);
    for (std::size_t row = 0; row < graves; ++row) {
      if (ui::contains(ui::game_over_grave_row(layout, row), *point)) {
        controller.begin_epitaph(row);
        return std::nullopt;
      }
    }
  }
  if (controller.mode() == GameMode::HUNT) {
    // A click on the field fires where it points (the loop has moved the sight there);
    // once the hunt has ended, a click on its panel goes back to the trail.
    const ui::HuntLayout layout = ui::hunt_layout(ui.width(), ui.height());
    // While the hunt runs, a click outside the field falls through to the hint buttons.
    if (!hunt_finished(controller) && ui::field_point(layout, *point)) return Key::SPACE;
    const ui::Rect p = layout.result_panel;
    // The test is half-open: x counts from p.x up to p.x + p.w - 1, and y likewise.
    if (hunt_finished(controller) && point->x >= p.x && point->y >= p.y && point->x < p.x + p.w &&
        point->y < p.y + p.h) {
      return Key::RETURN;
    }
  }
  if (controller.mode() == GameMode::STORE) {
    if (const auto target = ui::store_target_at(store_layout_of(controller, ui), *point)) {
      controller.select_store_row(target->row);
      switch (target->part) {
        case ui::CampPart::LEFT_ARROW: return Key::LEFT;
        case ui::CampPart::RIGHT_ARROW: return Key::RIGHT;
        case ui::CampPart::ROW: return std::nullopt;  // a click on a row selects it
      }
    }
  }
  // Returns empty when the click is on no button.
  return ui::button_at(buttons(controller, ui), *point);
}

bool PointerInput::update_hover(const GameController& controller, ui::GameUI& ui) {
  std::optional<Key> hovered;
  // With no pointer on the canvas the hover is empty. True is returned only on a change, so a
  // resting pointer causes no redraw.
  if (pointer_) hovered = ui::button_at(buttons(controller, ui), *pointer_);
  if (hovered == ui.hovered_hint()) return false;
  ui.set_hovered_hint(hovered);
  return true;
}

}  // namespace wayfarrow::runner
