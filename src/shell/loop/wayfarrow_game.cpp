#include "shell/loop/wayfarrow_game.hpp"

#include <random>

#include "core/base/console.hpp"
#include "core/base/data_paths.hpp"
#include "core/hunt/hunt_yield.hpp"
#include "core/layout/hit_test.hpp"
#include "core/layout/window_fit.hpp"
#include "core/runner/store_screen_model.hpp"
#include "shell/screens/camp_screen.hpp"
#include "shell/screens/event_screen.hpp"
#include "shell/screens/game_over_screen.hpp"
#include "shell/screens/inventory_screen.hpp"
#include "shell/screens/loading_screen.hpp"
#include "shell/screens/outcome_wait_screen.hpp"
#include "shell/screens/resolution_screen.hpp"
#include "shell/screens/store_screen.hpp"
#include "shell/screens/travel_screen.hpp"
#include "shell/travel_video.hpp"
#include "shell/window_settings.hpp"

namespace wayfarrow::runner {

namespace {

// How long a screen that nothing but input changes waits for it between two passes.
// Input ends the wait at once; what a worker delivers meanwhile (the AI's status, an
// event for later) shows at most this late.
constexpr std::chrono::milliseconds STILL_WAIT{100};

// Whether the travel view would show a new picture: while the video plays, and once for
// the still first frame after a video opens.
bool travel_video_moves(const ui::GameUI& ui) {
  const ui::TravelVideo* video = ui.travel_video();
  return video != nullptr && video->frame_due();
}

// The game's gateway, whose deck (the one the whole run draws from) holds the trail's
// events.
std::shared_ptr<gateway::GeminiGateway> gateway_with_trail(const trail::TrailContent& trail,
                                                           gateway::GeminiClientLibrary library,
                                                           gateway::RateLimitPause::Now now) {
  auto gemini = std::make_shared<gateway::GeminiGateway>(std::nullopt, std::move(library), std::move(now));
  gemini->fallback_deck().shared()->set_content(trail.deck);
  return gemini;
}

}  // namespace

WayfarrowGame::WayfarrowGame(ControllerServices services, std::optional<ui::SoundOptions> sound_options,
                             gateway::GeminiClientLibrary library)
    : now_(services.now),
      trail_(trail::load_game_trail()),
      gemini_(gateway_with_trail(trail_, std::move(library), services.now)),
      controller_(gemini_, std::move(services), trail_.route) {
  controller_.set_price_table(trail_.prices);
  pads_.emplace();
  // The trail's weather and conditions, with a generator of their own seeded afresh
  // each run.
  controller_.set_hazards(trail_.hazards, state::JourneyRules{true, true}, std::random_device{}());
  controller_.set_sound_level(ui_.saved_sound_level());
  ui_.set_sound_level(controller_.sound_level());
  if (!sound_options) {
    sound_options.emplace();
    sound_options->folder = base::data_folder() / sound::SOUND_FOLDER;
  }
  sound_options_ = std::move(sound_options);
  // The best ten and the graves live beside the settings, in the preference folder; a
  // headless window, like the settings, reads and writes nothing.
  if (ui_.is_open() && !ui_.headless()) {
    if (const auto settings = ui::settings_file_path()) controller_.keep_records_in(settings->parent_path());
  }
}

void WayfarrowGame::run() {
  while (controller_.running()) run_pass();
  // From here on a worker that is still ending prints nothing: the farewell line is
  // the last one.
  base::seal_console_to_this_thread();
  // The sound and the pads go before SDL does.
  if (sound_) sound_->stop();
  pads_.reset();
  hunt_view_.release();
  ui_.quit();
  controller_.shut_down();
  base::console_blank_line();
  base::console_line("Thanks for playing Wayfarrow!");
}

void WayfarrowGame::run_pass() {
  const ui::InputPoll input = ui_.handle_events();
  if (input.close_requested) controller_.request_quit();
  // Turning the wheel away from the player moves the log toward the newest entries.
  if (input.wheel_y != 0) controller_.event_log().scroll_by(-input.wheel_y);

  const Clock::time_point now = now_();
  controller_.rate_limit_step();
  controller_.loading_step(now);
  controller_.outcome_step(now);
  if (input.pads_changed && pads_) pads_->sync();
  // Before the frame's key: a click aims the sight where it fires.
  follow_hunt(input, now);
  // Typed text goes first: the key that begins an epitaph is not part of it.
  if (!input.text.empty()) controller_.type_text(input.text);
  std::optional<Key> key = input.key;
  const std::optional<Key> clicked = pointer_.apply(input, controller_, ui_);
  if (!key) key = clicked;
  key = gamepad_.apply(input, key, controller_, now);
  if (key) controller_.handle_key(*key);
  // Typed text only while an epitaph is being typed, from the frame after its key; the
  // window starts with it off.
  const bool typing = controller_.mode() == GameMode::GAME_OVER && controller_.records().typing();
  if (ui_.is_open() && typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (typing) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  follow_sound();
  // A hint that starts or stops being under the pointer is drawn anew.
  const bool hover_changed = pointer_.update_hover(controller_, ui_);
  draw_and_present(input.window_changed || hover_changed);
}

void WayfarrowGame::follow_hunt(const ui::InputPoll& input, Clock::time_point now) {
  held_aim_.note(input);
  if (controller_.mode() != GameMode::HUNT) return;
  hunt::HuntInput aim = held_aim_.aim();
  const std::optional<ui::Point> pointed = input.click ? input.click : input.pointer_moved;
  if (pointed) {
    const ui::Size canvas{ui_.width(), ui_.height()};
    if (const auto at = ui::window_to_canvas(ui::fit_canvas(canvas, ui_.window_size()), canvas, *pointed)) {
      aim.pointer = ui::field_point(ui::hunt_layout(ui_.width(), ui_.height()), *at);
    }
  }
  controller_.hunt_step(now, aim);
}

ui::HuntScreenModel WayfarrowGame::hunt_model() const {
  const auto& c = controller_;
  return ui::hunt_screen_model(*c.hunt(), ui::hunt_layout(ui_.width(), ui_.height()),
                               hunt::carry_limit(c.game_state()), c.hunt_result());
}

void WayfarrowGame::follow_sound() {
  // The sound starts once the first frame is shown, on a thread of its own: neither its
  // files nor a sound server can hold the first frame or any other.
  if (!sound_ && sound_options_ && ui_.frames_presented() > 0) {
    sound_.emplace(std::move(*sound_options_));
    sound_options_.reset();
    sound_->set_level(controller_.sound_level().muted, controller_.sound_level().volume);
  }
  const SoundLevel level = controller_.sound_level();
  if (level != ui_.sound_level()) ui_.set_sound_level(level);
  if (!sound_) {
    controller_.take_sound_cues();
    return;
  }
  sound_->set_level(level.muted, level.volume);
  for (const sound::SoundCue cue : controller_.take_sound_cues()) sound_->play(cue);
  sound_->set_tune_percent(tune_percent(controller_.mode()));
}

void WayfarrowGame::draw_and_present(bool window_changed) {
  if (window_changed) screen_change_.forget();
  const bool animates = screen_animates(controller_.mode(), travel_video_moves(ui_));
  switch (screen_change_.next_frame(controller_, animates)) {
    case FrameWork::NOTHING:
      // A still screen need not wake every frame; a stick held out repeats with time.
      ui_.wait_for_next_frame(animates || gamepad_.repeating() ? std::chrono::milliseconds::zero() : STILL_WAIT);
      return;
    case FrameWork::ANIMATION:
      if (controller_.mode() == GameMode::TRAVEL) {
        present_areas(ui::render_travel_video_frame(ui_, controller_.game_state()));
        return;
      }
      if (controller_.mode() == GameMode::HUNT && controller_.hunt()) {
        present_areas(hunt_view_.draw_changes(ui_, hunt_model()));
        return;
      }
      if (draw_wait_screen_changes()) return;
      break;  // a wait screen not drawn yet is drawn whole
    case FrameWork::WHOLE_SCREEN: break;
  }
  draw_current_screen();
  // A frame the window did not get is not recorded: the next pass draws it again.
  if (!ui_.update()) return;
  controller_.frame_presented();
  // After drawing: drawing the log puts its scroll offset back within bounds.
  screen_change_.presented(controller_);
}

void WayfarrowGame::present_areas(const std::vector<ui::Rect>& areas) {
  if (areas.empty()) {
    ui_.wait_for_next_frame();
  } else if (!ui_.update_areas(areas)) {
    // A part that could not be shown leaves the window behind: show it whole next.
    screen_change_.forget();
  }
}

bool WayfarrowGame::draw_wait_screen_changes() {
  const auto& c = controller_;
  if (!drawn_wait_ || drawn_wait_->mode != c.mode()) return false;
  if (c.mode() == GameMode::LOADING) {
    const double seconds = c.loading_elapsed(now_());
    present_areas(ui::render_loading_screen_changes(ui_, drawn_wait_->seconds, seconds));
    drawn_wait_->seconds = seconds;
    return true;
  }
  if (c.mode() == GameMode::OUTCOME_WAIT && c.outcome_wait_visible()) {
    const double seconds = c.outcome_wait_elapsed(now_());
    present_areas(ui::render_outcome_wait_screen_changes(ui_, drawn_wait_->seconds, seconds));
    drawn_wait_->seconds = seconds;
    return true;
  }
  return false;
}

void WayfarrowGame::draw_current_screen() {
  const auto& c = controller_;
  drawn_wait_.reset();
  switch (c.mode()) {
    case GameMode::TRAVEL: {
      std::vector<std::int64_t> graves;
      for (const auto& grave : c.records().earlier_graves()) graves.push_back(grave.mile);
      ui_.set_trail_graves(std::move(graves));
      ui::render_travel_screen(ui_, c.game_state(), controller_.event_log(), c.ai_status(), &c.route());
      break;
    }
    case GameMode::LOADING: {
      const double seconds = c.loading_elapsed(now_());
      ui::render_loading_screen(ui_, seconds);
      drawn_wait_ = DrawnWait{GameMode::LOADING, seconds};
      break;
    }
    case GameMode::EVENT:
      if (c.current_event()) {
        ui::render_event_screen(ui_, *c.current_event(), c.game_state(),
                                static_cast<int>(c.selected_choice_index()));
      }
      break;
    case GameMode::OUTCOME_WAIT:
      // The event stays on screen for the frame in which its choice was taken; a wait
      // longer than that shows the waiting screen.
      if (c.outcome_wait_visible()) {
        const double seconds = c.outcome_wait_elapsed(now_());
        ui::render_outcome_wait_screen(ui_, seconds);
        drawn_wait_ = DrawnWait{GameMode::OUTCOME_WAIT, seconds};
      } else if (c.current_event()) {
        ui::render_event_screen(ui_, *c.current_event(), c.game_state(),
                                static_cast<int>(c.selected_choice_index()));
      }
      break;
    case GameMode::RESOLUTION:
      if (c.current_resolution() && !c.current_resolution()->empty()) {
        ui::render_resolution_screen(ui_, *c.current_resolution());
      }
      break;
    case GameMode::INVENTORY: ui::render_inventory_screen(ui_, c.game_state(), c.item_catalog()); break;
    case GameMode::GAME_OVER: ui::render_game_over_screen(ui_, c.game_state(), &c.records()); break;
    case GameMode::CAMP: ui::render_camp_screen(ui_, camp_screen_model(c)); break;
    case GameMode::HUNT:
      if (c.hunt()) hunt_view_.draw(ui_, hunt_model());
      break;
    case GameMode::STORE: ui::render_store_screen(ui_, store_screen_model(c)); break;
  }
}

}  // namespace wayfarrow::runner
