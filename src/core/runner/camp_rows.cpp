/*
 * Builds the camp screen's rows once, on the first call to camp_rows, and turns the controller's
 * state into the screen model. The row lambdas capture nothing and act only through the controller
 * passed to them, so the shared static list carries no state. camp_screen_model walks the rows the
 * controller reports as shown, calls each value function where there is one, and marks whether
 * each row can change or act. It then clamps the selection and copies each party member's name and
 * health.
 */
#include "core/runner/camp_rows.hpp"

#include <algorithm>

#include "core/layout/timeline.hpp"
#include "core/runner/game_controller.hpp"

namespace wayfarrow::runner {

namespace {

// The setting `step` places on from `current` among `count`, held at both ends.
int stepped(int current, int step, int count) { return std::clamp(current + step, 0, count - 1); }

std::vector<CampRow> make_rows() {
  std::vector<CampRow> rows;
  rows.push_back(CampRow{
      "Pace",
      [](const GameController& c) { return ui::capitalised(state::to_string(c.game_state().pace)); },
      [](GameController& c, int step) {
        // The pace is stepped as its integer and cast back, so it depends on paces being numbered
        // 0 to PACE_COUNT - 1.
        c.set_pace(static_cast<state::Pace>(stepped(static_cast<int>(c.game_state().pace), step, state::PACE_COUNT)));
      },
      nullptr, nullptr});
  rows.push_back(CampRow{
      "Rations",
      [](const GameController& c) { return ui::capitalised(state::to_string(c.game_state().rations)); },
      [](GameController& c, int step) {
        c.set_rations(static_cast<state::Rations>(
            stepped(static_cast<int>(c.game_state().rations), step, state::RATIONS_COUNT)));
      },
      nullptr, nullptr});
  rows.push_back(CampRow{
      "Rest",
      [](const GameController& c) {
        const int days = c.camp_rest_days();
        // Gives "1 day" but "0 days" and "2 days".
        return std::to_string(days) + (days == 1 ? " day" : " days");
      },
      [](GameController& c, int step) { c.set_camp_rest_days(c.camp_rest_days() + step); },
      [](GameController& c) { c.rest(c.camp_rest_days()); }, nullptr});
  rows.push_back(CampRow{
      "Departure",
      [](const GameController& c) { return state::format_date(c.game_state().departure); },
      [](GameController& c, int step) {
        const auto& choices = state::departure_choices();
        // The first choice not before the departure now (the default is one of them).
        const auto at = std::lower_bound(choices.begin(), choices.end(), c.game_state().departure);
        const int index = static_cast<int>(at - choices.begin());
        c.set_departure(choices[static_cast<std::size_t>(stepped(index, step, static_cast<int>(choices.size())))]);
      },
      nullptr, [](const GameController& c) { return c.game_state().day == 1; }});
  rows.push_back(CampRow{
      "Hunt",
      [](const GameController& c) {
        const state::Amount rounds = c.game_state().ammo;
        return std::to_string(rounds) + (rounds == 1 ? " round" : " rounds");
      },
      nullptr, [](GameController& c) { c.start_hunt(); }, nullptr});
  rows.push_back(CampRow{
      "Store",
      [](const GameController& c) {
        const store::StorePrices* store = c.store_here();
        // The row is hidden when there is no store, so the empty text is not normally seen.
        return store != nullptr ? store->name : std::string();
      },
      nullptr, [](GameController& c) { c.open_store(); },
      [](const GameController& c) { return c.store_here() != nullptr; }});
  // Shown while the journey has conditions: Left/Right choose whom, Return gives a dose.
  rows.push_back(CampRow{
      "Medicine",
      [](const GameController& c) {
        const auto& s = c.game_state();
        const state::Amount doses = s.item_count("itm_medicine");
        // Short enough for the space between the arrows: the doses, and whom a dose is for.
        const auto patient = c.camp_patient();
        if (!patient) return std::to_string(doses) + (doses == 1 ? " dose" : " doses");
        // With a patient chosen, the doses and the patient's name are joined by a middle dot.
        return std::to_string(doses) + " \u00b7 " + s.party[*patient].name;
      },
      [](GameController& c, int step) { c.step_camp_patient(step); },
      [](GameController& c) { c.give_medicine(); },
      [](const GameController& c) { return c.game_state().rules.conditions; }});
  return rows;
}

}  // namespace

const std::vector<CampRow>& camp_rows() {
  // A function-local static, built on first use; C++ makes that initialisation happen once.
  static const std::vector<CampRow> rows = make_rows();
  return rows;
}

ui::CampScreenModel camp_screen_model(const GameController& c) {
  ui::CampScreenModel model;
  const auto& s = c.game_state();
  model.date_line = ui::timeline_day_text(s.day, state::format_date(s.date()));
  for (const CampRow* row : c.camp_rows_shown()) {
    model.rows.push_back(ui::CampRowView{std::string(row->label), row->value ? row->value(c) : std::string(),
                                         static_cast<bool>(row->change), static_cast<bool>(row->act)});
  }
  // The controller's row index can point past the rows now shown, for example after the store row
  // hides; with 7 rows and index 6, hiding one row gives 5, and no rows gives 0.
  model.selected = std::min(c.camp_row(), model.rows.empty() ? 0 : model.rows.size() - 1);
  for (const auto& member : s.party) model.party.push_back(ui::CampMemberView{member.name, member.health});
  return model;
}

}  // namespace wayfarrow::runner
