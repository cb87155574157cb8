/*
 * Draws the travel screen's top left each frame from GameUI's canvas and layout. draw_travel_view
 * picks one picture for the video area: the video frame enlarged straight into the canvas pixels
 * when format and size match, a caption placeholder when a decoder exists but no frame can be
 * drawn, or, without a decoder, the map picture or a green field. It returns the rectangles it
 * redrew so the caller can refresh only those. draw_timeline draws the route bar, stretch outlines
 * and names, landmarks, graves, the wagon marker and the day and mile texts, each placed by the
 * timeline layout helpers.
 */
#include "shell/travel_view.hpp"

#include <string>
#include <vector>

#include "core/layout/screen_layout.hpp"
#include "core/layout/timeline.hpp"
#include "core/trail/trail_segments.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

std::vector<Rect> draw_travel_view(GameUI& ui, TravelVideo& video, bool changes_only) {
  SDL_Renderer* renderer = ui.renderer();
  const TravelLayout layout = travel_layout(ui.width(), ui.height());
  const Rect area = layout.video_area;
  const Point caption = layout.view_caption_centre;
  const Size stretched{area.w, area.h};

  if (video.has_video()) {
    // The frame is enlarged straight into the canvas, only where it changed unless the
    // whole screen is drawn.
    const PixelBlock pixels = video.pixel_format() == ui.canvas_format() ? ui.canvas_pixels(area) : PixelBlock{};
    // The size check comes first, so draw_video_frame() is not called, and playback does not step,
    // when the canvas cannot take the frame.
    if (pixels.w == area.w && pixels.h == area.h && video.draw_video_frame(pixels, !changes_only)) {
      if (!changes_only) return {area};
      std::vector<Rect> changed;
      for (const RowSpan& rows : video.changed_rows()) {
        // Each band covers rows [first, end) of the area: rows 10 to 25 with the area at y 80 give
        // a rect at y 90, 15 rows high. No bands give no rects, so nothing is refreshed.
        changed.push_back(Rect{area.x, area.y + rows.first, area.w, rows.end - rows.first});
      }
      return changed;
    }
    // Reached with a decoder but no frame, or when the canvas format or size does not match the
    // area.
    fill_rect(renderer, DARK_GRAY, area);
    ui.draw_text("Traveling through " + segment_caption(video.current_segment()), FontRole::HEADING,
                 OFF_WHITE, caption.x, caption.y, TextAnchor::CENTER);
    return {area};
  }
  if (const Picture* map = video.map_image()) {
    draw_picture(renderer, *map, Point{area.x, area.y}, stretched);
    return {area};
  }
  fill_rect(renderer, PLAINS_GREEN, area);
  ui.draw_text("Oregon Trail", FontRole::HEADING, DARK_BROWN, caption.x, caption.y, TextAnchor::CENTER);
  return {area};
}

void draw_timeline(GameUI& ui, const state::GameState& game_state, const trail::Route* route) {
  SDL_Renderer* renderer = ui.renderer();
  const Rect panel = travel_layout(ui.width(), ui.height()).timeline_panel;
  const TimelineLayout timeline = timeline_layout(panel);
  const std::int64_t total = game_state.target_miles;
  const std::int64_t miles = game_state.miles_traveled;

  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, BLACK, DARK_BROWN, true);
  fill_rect(renderer, DARK_GRAY, timeline.bar);

  for (const TrailSegment& segment : TRAIL_SEGMENTS) {
    const TimelineSegmentBox box = timeline_segment_box(segment, timeline.bar, miles, total);
    const Rgba colour = box.current ? BRIGHT_YELLOW : GRAY;
    draw_rect_outline(renderer, colour, box.outline, 2);
    // Each stretch name is stacked one word per line from label_top, label_step apart.
    int y = timeline.label_top;
    for (const std::string_view word : split_words(segment.name)) {
      ui.draw_text(word, FontRole::TINY, colour, box.label_centre_x, y, TextAnchor::CENTER);
      y += timeline.label_step;
    }
  }

  if (route != nullptr) {
    // Shape, not colour alone, tells them apart: reached ones filled, those ahead hollow.
    for (const trail::Landmark& landmark : route->landmarks()) {
      // A landmark the wagon's road bypasses is not on this journey's line.
      if (landmark.skipped(game_state.flags)) continue;
      const Rect mark = timeline_landmark_mark(timeline.bar, landmark.mile, total);
      // A landmark exactly at the wagon's mile counts as reached and is drawn filled.
      if (landmark.mile <= miles) {
        fill_rect(renderer, OFF_WHITE, mark);
      } else {
        draw_rect_outline(renderer, OFF_WHITE, mark, 1);
      }
    }
    if (const auto next = trail::next_landmark_text(*route, miles, &game_state.flags)) {
      ui.draw_text(*next, FontRole::TINY, OFF_WHITE, timeline.next_landmark_centre.x, timeline.next_landmark_centre.y,
                   TextAnchor::CENTER);
    }
  }

  // Graves of earlier companies: small crosses, a shape of their own beside the squares.
  for (const std::int64_t grave_mile : ui.trail_graves()) {
    for (const Rect& stroke : timeline_grave_cross(timeline.bar, grave_mile, total)) fill_rect(renderer, LIGHT_RED, stroke);
  }

  const Point marker{timeline_marker_x(timeline.bar, miles, total), timeline.marker_y};
  fill_circle(renderer, BROWN, marker, timeline.marker_radius);
  // The off-white disc, 2 pixels smaller in radius, sits on the brown one and leaves a brown ring.
  fill_circle(renderer, OFF_WHITE, marker, timeline.marker_radius - 2);

  ui.draw_text(timeline_day_text(game_state.day, state::format_date(game_state.date())), FontRole::SMALL, BRIGHT_YELLOW,
               timeline.day_text.x, timeline.day_text.y);
  ui.draw_text(timeline_progress_text(miles, total), FontRole::SMALL, BRIGHT_YELLOW,
               timeline.progress_text.x, timeline.progress_text.y, TextAnchor::TOP_RIGHT);
}

}  // namespace wayfarrow::ui
