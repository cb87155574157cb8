/*
 * Supplies the travel view's picture. When the decoder is in the build and asked for, each trail
 * segment, chosen from the miles travelled, has its own video, which loops while playing and holds
 * one frame while standing still. Otherwise a fallback map picture is loaded once in the
 * constructor. update_travel_video switches segments and starts playback. get_video_frame gives
 * the frame to draw, and upload_frame copies its pixels into a streaming texture that is reused
 * while the frame size stays the same.
 */
#include "game/ui/travel_video.hpp"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "base/console.hpp"
#include "game/ui/layout/trail_segments.hpp"

namespace wayfarrow::ui {

TravelVideo::TravelVideo(SDL_Renderer* renderer, bool use_decoder, std::filesystem::path data_folder)
    : renderer_(renderer),
      data_folder_(std::move(data_folder)),
      has_video_(use_decoder && VideoSource::supported()) {
  const std::string library(VideoSource::LIBRARY_NAME);
  if (has_video_) {
    base::console_line("[UI] Video support enabled (" + library + " available)");
    // With video on, the fallback map is never loaded.
    return;
  }
  base::console_line("[UI] Video support disabled (" + library + " not available)");
  std::string error;
  map_image_ = load_picture(renderer_, data_folder_ / std::filesystem::path(MAP_IMAGE_PATH), error);
  if (map_image_) {
    base::console_line("[UI] Loaded fallback map image");
  } else {
    base::console_line("[UI] Failed to load fallback map: " + error);
  }
}

void TravelVideo::load_video(std::string_view segment_key) {
  if (!has_video_) return;
  const std::string_view relative_path = trail_video_path(segment_key);
  const std::filesystem::path path = data_folder_ / std::filesystem::path(relative_path);
  std::error_code error;
  // An empty relative path means the segment has no video file.
  if (relative_path.empty() || !std::filesystem::exists(path, error)) {
    base::console_line("[UI] Video not found: " + path.string());
    return;
  }
  try {
    // The old video is released before the new one opens, and the still-frame flag is cleared so
    // the new video's frame is read.
    current_video_.reset();
    still_frame_shown_ = false;
    current_video_.emplace(path);
    base::console_line("[UI] Loaded video: " + std::string(segment_key));
  } catch (const std::exception& failure) {
    // Left without a video, which update_travel_video tries to load again on its next call.
    current_video_.reset();
    base::console_line("[UI] Failed to load video " + std::string(segment_key) + ": " + failure.what());
  }
}

const Picture* TravelVideo::get_video_frame() {
  if (!has_video_ || !current_video_) return nullptr;
  VideoSource& video = *current_video_;
  if (video_playing_) {
    still_frame_shown_ = false;
    if (!video.read(frame_)) {
      // At the end the video rewinds to loop; if even the first frame cannot be read, nothing is
      // shown.
      video.set_position(0);
      if (!video.read(frame_)) return nullptr;
    }
    return upload_frame();
  }
  // Standing still: the frame where playback stands is read once and stepped back over,
  // so the first frame of playing is this one again. Until then it is shown as it is.
  if (still_frame_shown_ && frame_picture_) return &*frame_picture_;
  if (!video.read(frame_)) return nullptr;
  // Stepping back one frame makes the next read give this same frame.
  video.set_position(video.position() - 1);
  const Picture* picture = upload_frame();
  still_frame_shown_ = picture != nullptr;
  return picture;
}

const Picture* TravelVideo::upload_frame() {
  if (renderer_ == nullptr || frame_.width <= 0 || frame_.height <= 0) return nullptr;
  // A new texture is made only for the first frame or when the frame size changes.
  if (!frame_picture_ || frame_picture_->size() != Size{frame_.width, frame_.height}) {
    frame_picture_.reset();
    // 0x00RRGGBB words: the window's own format, so stretching needs no conversion.
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                                  SDL_TEXTUREACCESS_STREAMING, frame_.width, frame_.height));
    if (!texture) return nullptr;
    frame_picture_.emplace(std::move(texture));
  }
  // Each row is width 32-bit pixels, so its pitch is width * 4 bytes.
  if (SDL_UpdateTexture(frame_picture_->texture(), nullptr, frame_.pixels.data(), frame_.width * 4) != 0) {
    return nullptr;
  }
  return &*frame_picture_;
}

void TravelVideo::update_travel_video(const state::GameState& game_state) {
  // Playback starts from day 2 and is never stopped here.
  if (game_state.day >= 2 && !video_playing_) video_playing_ = true;
  const std::string_view segment = get_current_segment(game_state.miles_traveled);
  if (segment != current_segment_) {
    current_segment_ = std::string(segment);
    load_video(current_segment_);
  }
  // Retries a segment whose video failed to load, on every call until it loads.
  if (has_video_ && !current_video_) load_video(current_segment_);
}

}  // namespace wayfarrow::ui
