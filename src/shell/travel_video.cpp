#include "shell/travel_video.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "core/base/console.hpp"
#include "core/trail/trail_segments.hpp"

namespace wayfarrow::ui {

namespace {

struct WindowPixels {
  PixelLayout layout;
  Uint32 format;
};

// The window's own 32-bit layout, so that a frame goes from its texture to the window
// as it is. Any other window (16 bits, say) gets XRGB8888 frames, which SDL converts
// while drawing.
WindowPixels window_pixels(SDL_Renderer* renderer) {
  SDL_Window* window = renderer != nullptr ? SDL_RenderGetWindow(renderer) : nullptr;
  const Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  switch (format) {
    case SDL_PIXELFORMAT_BGR888:
      return {PixelLayout::XBGR8888, SDL_PIXELFORMAT_BGR888};
    case SDL_PIXELFORMAT_ARGB8888:
      return {PixelLayout::ARGB8888, SDL_PIXELFORMAT_ARGB8888};
    case SDL_PIXELFORMAT_ABGR8888:
      return {PixelLayout::ABGR8888, SDL_PIXELFORMAT_ABGR8888};
    default:
      return {PixelLayout::XRGB8888, SDL_PIXELFORMAT_RGB888};
  }
}

}  // namespace

TravelVideo::TravelVideo(SDL_Renderer* renderer, bool use_decoder, std::filesystem::path data_folder)
    : renderer_(renderer),
      data_folder_(std::move(data_folder)),
      has_video_(use_decoder && VideoSource::supported()) {
  const std::string library(VideoSource::LIBRARY_NAME);
  if (has_video_) {
    const WindowPixels pixels = window_pixels(renderer_);
    frame_layout_ = pixels.layout;
    texture_format_ = pixels.format;
    base::console_line("[UI] Video support enabled (" + library + " available)");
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

bool TravelVideo::playing() const {
  return has_video_ && video_playing_ && current_video_ && current_video_->yields_frames();
}

bool TravelVideo::frame_due() const {
  return has_video_ && current_video_ && (video_playing_ || !holding_frame_) && current_video_->yields_frames();
}

void TravelVideo::load_video(std::string_view segment_key) {
  if (!has_video_) return;
  const std::string_view relative_path = trail_video_path(segment_key);
  const std::filesystem::path path = data_folder_ / std::filesystem::path(relative_path);
  std::error_code error;
  if (relative_path.empty() || !std::filesystem::exists(path, error)) {
    // Once per file: while no video is open this is asked at every travel frame.
    if (reported_missing_.insert(std::string(relative_path)).second) {
      base::console_line("[UI] Video not found: " + path.string());
    }
    return;
  }
  // A file that exists but could not be opened (no permission, a folder in its place)
  // is tried once per run: while no video is open this is asked at every travel frame.
  if (failed_.contains(path.string())) return;
  try {
    // The new file is opened first: should it fail, the old video goes on playing.
    VideoSource source(path, frame_layout_);
    current_video_.reset();  // its thread stops before the next one starts
    holding_frame_ = false;
    shown_frame_ = VideoFrame{};
    current_video_.emplace(std::move(source));
    base::console_line("[UI] Loaded video: " + std::string(segment_key));
  } catch (const std::exception& failure) {
    failed_.insert(path.string());
    base::console_line("[UI] Failed to load video " + std::string(segment_key) + ": " + failure.what());
  }
}

const Picture* TravelVideo::get_video_frame(std::optional<Size> shown) {
  changed_rows_.clear();
  if (!has_video_ || !current_video_ || renderer_ == nullptr) return nullptr;
  bool held = false;
  const VideoFrame* frame = take_frame(held);
  if (frame == nullptr) return nullptr;
  const Size size = shown.value_or(Size{frame->width, frame->height});
  bool fresh = false;
  if (!frame_picture_ || frame_picture_->size() != size) {
    frame_picture_.reset();
    SdlPtr<SDL_Texture> texture(size.w > 0 && size.h > 0 ? SDL_CreateTexture(renderer_, texture_format_,
                                                                             SDL_TEXTUREACCESS_STREAMING, size.w, size.h)
                                                          : nullptr);
    if (texture) frame_picture_.emplace(std::move(texture));
    fresh = true;
  }
  // Standing still, the held frame is shown again as it is.
  if (held && !fresh) return &*frame_picture_;
  void* pixels = nullptr;
  int pitch = 0;
  const bool locked =
      frame_picture_ && SDL_LockTexture(frame_picture_->texture(), nullptr, &pixels, &pitch) == 0;
  const bool drawn =
      locked && show_frame(*frame, PixelBlock{static_cast<std::uint8_t*>(pixels), size.w, size.h, pitch}, fresh);
  if (locked) SDL_UnlockTexture(frame_picture_->texture());
  if (!held) holding_frame_ = !video_playing_ && drawn;
  return drawn ? &*frame_picture_ : nullptr;
}

bool TravelVideo::draw_video_frame(const PixelBlock& target, bool whole) {
  changed_rows_.clear();
  if (!has_video_ || !current_video_ || target.pixels == nullptr || target.w <= 0 || target.h <= 0) return false;
  bool held = false;
  const VideoFrame* frame = take_frame(held);
  if (frame == nullptr) return false;
  const Size size{target.w, target.h};
  const bool fresh = whole || size != drawn_size_;
  // Standing still, the held frame is in the target already.
  if (held && !fresh) return true;
  const bool drawn = show_frame(*frame, target, fresh);
  if (!held) holding_frame_ = !video_playing_ && drawn;
  if (drawn) drawn_size_ = size;
  return drawn;
}

const VideoFrame* TravelVideo::take_frame(bool& held) {
  held = holding_frame_ && !shown_frame_.pixels.empty();
  if (held) {
    // The first frame of playing is the held one; only the next one moves on.
    if (video_playing_) holding_frame_ = false;
    return &shown_frame_;
  }
  return current_video_->next();
}

bool TravelVideo::show_frame(const VideoFrame& frame, const PixelBlock& target, bool whole) {
  const Size source{frame.width, frame.height};
  const Size shown{target.w, target.h};
  if (source.w <= 0 || source.h <= 0 || shown.w <= 0 || shown.h <= 0 ||
      frame.pixels.size() < static_cast<std::size_t>(source.w) * static_cast<std::size_t>(source.h)) {
    return false;
  }
  whole = whole || &frame == &shown_frame_ || Size{shown_frame_.width, shown_frame_.height} != source;
  enlarger_.prepare(source, shown);
  // Rows a few apart are enlarged as one band: fewer, larger copies to the window.
  constexpr int MERGE_GAP = 8;
  const std::vector<RowSpan> source_rows =
      whole ? std::vector<RowSpan>{RowSpan{0, source.h}}
            : ui::changed_rows(shown_frame_.pixels.data(), frame.pixels.data(), source.w, source.h, source.w,
                               MERGE_GAP);
  // The frame was converted to the window's layout by the decoding thread; here it is
  // only enlarged, straight into the target's pixels.
  for (const RowSpan& rows : source_rows) {
    const RowSpan target_rows = enlarger_.target_rows(rows.first, rows.end);
    if (target_rows.first >= target_rows.end) continue;
    enlarger_.enlarge(frame.pixels.data(), source.w, target, target_rows);
    changed_rows_.push_back(target_rows);
  }
  if (&frame != &shown_frame_) {
    // Only the rows that changed are copied; the rest are the same already.
    if (whole) {
      shown_frame_.width = source.w;
      shown_frame_.height = source.h;
      shown_frame_.pixels.assign(frame.pixels.begin(),
                                 frame.pixels.begin() + static_cast<std::ptrdiff_t>(source.w) * source.h);
    } else {
      for (const RowSpan& rows : source_rows) {
        const std::ptrdiff_t begin = static_cast<std::ptrdiff_t>(rows.first) * source.w;
        const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(rows.end) * source.w;
        std::copy(frame.pixels.begin() + begin, frame.pixels.begin() + end, shown_frame_.pixels.begin() + begin);
      }
    }
    shown_frame_.number = frame.number;
  }
  shown_frame_number_ = frame.number;
  return true;
}

void TravelVideo::update_travel_video(const state::GameState& game_state) {
  if (game_state.day >= 2 && !video_playing_) video_playing_ = true;
  const std::string_view segment = get_current_segment(game_state.miles_traveled);
  if (segment != current_segment_) {
    current_segment_ = std::string(segment);
    load_video(current_segment_);
  }
  if (has_video_ && !current_video_) load_video(current_segment_);
}

}  // namespace wayfarrow::ui
