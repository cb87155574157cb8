/*
 * Paints the travel window, and between full paints only its video. render_travel_screen fills the
 * ocean backdrop around the panels and moves the travel video on from the state. It then draws the
 * video panel, the title, the weather, the timeline, the log, the AI status and the status panels.
 * render_travel_video_frame moves the video on, redraws only the areas the video reports and lays
 * the weather over them. ai_label turns the AI status into the text, colour and icon that the log
 * panel shows.
 */
#include "shell/screens/travel_screen.hpp"

#include "core/layout/screen_layout.hpp"
#include "shell/event_log_view.hpp"
#include "shell/pixel_icons.hpp"
#include "shell/primitives.hpp"
#include "shell/status_panels.hpp"
#include "shell/travel_view.hpp"
#include "shell/weather_view.hpp"

namespace wayfarrow::ui {

namespace {
// How far left of the video panel's middle the title stands.
constexpr int TITLE_SHIFT = 50;
}  // namespace

AiLabel ai_label(runner::AiStatus status) {
  switch (status) {
    case runner::AiStatus::ON: return {"AI ON", GREEN, PixelIcon::CLOUD};
    case runner::AiStatus::OFF: return {"AI OFF", RED, PixelIcon::CLOUD_OFF};
    // Still on line, only resting: the online cloud, and a colour of its own that reads
    // 7.2:1 on the log panel's black.
    case runner::AiStatus::PAUSED: return {"AI REST", ORANGE, PixelIcon::CLOUD};
  }
  // Reached only for a status outside the listed cases, and falls back to the off label.
  return {"AI OFF", RED, PixelIcon::CLOUD_OFF};
}

void render_travel_screen(GameUI& ui, const state::GameState& game_state, EventLog& event_log,
                          bool gemini_online, const trail::Route* route) {
  // The bool form can only give ON or OFF; the resting label needs the AiStatus overload.
  render_travel_screen(ui, game_state, event_log, gemini_online ? runner::AiStatus::ON : runner::AiStatus::OFF,
                       route);
}

void render_travel_screen(GameUI& ui, const state::GameState& game_state, EventLog& event_log,
                          runner::AiStatus ai_status, const trail::Route* route) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const TravelLayout layout = travel_layout(ui.width(), ui.height());
  TravelVideo* video = ui.travel_video();

  const StatusPanelsLayout status = status_panels_layout(ui.width(), layout.status_top);
  fill_except(renderer, OCEAN_BLUE, {layout.video_panel, layout.timeline_panel, layout.log_panel, status.resources,
                                     status.party, status.controls});
  // The video is moved on before anything is drawn so that the panel shows the state being
  // painted. With no video, the video and its weather overlay are skipped, but the weather label
  // is still drawn.
  if (video != nullptr) video->update_travel_video(game_state);

  const Rect panel = layout.video_panel;
  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, BLACK, DARK_BROWN, true);
  // The title stands a little left of the panel's middle, clear of the weather's icon and
  // word at the panel's right end.
  ui.draw_text("WAYFARROW - Oregon Trail", FontRole::TITLE, BRIGHT_YELLOW, layout.title_centre.x - TITLE_SHIFT,
               layout.title_centre.y, TextAnchor::CENTER);
  draw_weather_label(ui, game_state.weather);
  // The weather is drawn over the areas that the travel view reports it drew.
  if (video != nullptr) draw_weather_over(ui, game_state, draw_travel_view(ui, *video));
  draw_timeline(ui, game_state, route);

  const Rect log = layout.log_panel;
  draw_log_panel(ui, event_log, log.x, log.w, log.h);

  const AiLabel label = ai_label(ai_status);
  draw_pixel_icon(ui, label.icon, layout.ai_icon.x, layout.ai_icon.y, 24);
  ui.draw_text(label.text, FontRole::TINY, label.colour, layout.ai_label.x, layout.ai_label.y);

  draw_status_panels(ui, game_state, layout.status_top, StatusPanelsVariant::TRAVEL);
}

std::vector<Rect> render_travel_video_frame(GameUI& ui, const state::GameState& game_state) {
  TravelVideo* video = ui.travel_video();
  if (ui.renderer() == nullptr || video == nullptr) return {};
  video->update_travel_video(game_state);
  // Only these areas change on the canvas, so only they need to be shown.
  std::vector<Rect> changed = draw_travel_view(ui, *video, true);
  draw_weather_over(ui, game_state, changed);
  return changed;
}

}  // namespace wayfarrow::ui
