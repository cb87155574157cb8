#pragma once
// The travel view's video state: which stretch of the trail's video is wanted, whether
// it plays, the open video and, when no decoder is built in, the map picture shown
// instead. Whether a decoder exists is probed once, at construction, which prints the
// UI's video lines; the map picture is loaded only without a decoder and never
// retried.
//
// The video stands still on its first frame until the journey's second day (or until an
// event screen has been shown); from then on it advances one frame per travel-screen
// frame and loops, and it keeps playing for the rest of the program, restarts included.
// The open video is decoded ahead on a thread of its own (DecodeAheadVideo), so a
// travel frame only enlarges a frame that is already converted to the window's pixels.
// The videos hold their pixel art at its own block size; each frame is enlarged once,
// by nearest neighbour, straight into the canvas's video area (draw_video_frame()), and
// only in the rows that differ from the frame before (changed_rows()): the only copy of
// those rows before the window's.
//
// Owned by GameUI, next to the renderer it borrows, and destroyed before it. Main
// thread only (the decoding thread stays inside DecodeAheadVideo).

#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "core/base/data_paths.hpp"
#include "core/layout/changed_rows.hpp"
#include "core/layout/pixel_enlarger.hpp"
#include "core/state/game_state.hpp"
#include "shell/decode_ahead_video.hpp"
#include "shell/picture.hpp"
#include "shell/video_source.hpp"

namespace wayfarrow::ui {

class TravelVideo {
 public:
  // Probes for the decoder and prints "[UI] Video support enabled (FFmpeg available)" or
  // "... disabled (FFmpeg not available)"; without it, loads the map picture and says
  // whether that worked. Files are looked up under assets/ in `data_folder`, the game's
  // data folder unless a test names another, and named by their absolute paths.
  // With `use_decoder` false the decoder counts as absent even when the build has one.
  // `renderer` is borrowed and must outlive this object.
  explicit TravelVideo(SDL_Renderer* renderer, bool use_decoder = VideoSource::supported(),
                       std::filesystem::path data_folder = base::data_folder());

  bool has_video() const { return has_video_; }
  bool video_playing() const { return video_playing_; }
  const std::string& current_segment() const { return current_segment_; }
  bool has_open_video() const { return current_video_.has_value(); }
  const Picture* map_image() const { return map_image_ ? &*map_image_ : nullptr; }

  // True while the travel view shows a moving picture: a video is open, gives frames and
  // plays, so every travel-screen frame draws a new video frame. While it is false the
  // travel view draws the same picture as last time, unless frame_due() says otherwise.
  bool playing() const;
  // True when the next draw of the travel view would show a video frame other than the
  // one drawn last: while playing, and once after a video is opened (its still frame).
  bool frame_due() const;

  // From now on the video advances; there is no way back to standing still.
  void start_playing() { video_playing_ = true; }

  // Opens the video of `segment_key` in place of the open one. A missing file prints
  // "[UI] Video not found: {absolute path}", once per file for the whole run, and keeps
  // the open video. A file that cannot be opened prints "[UI] Failed to load video
  // {key}: {error}", keeps the open video too, and is not tried again in this run.
  // Does nothing without a decoder.
  void load_video(std::string_view segment_key);

  // The frame to show now, or null when there is none. Playing, each call gives the
  // next frame and wraps to the first at the end; standing still, every call gives the
  // frame where playback stands. The picture is `shown` in size, the frame enlarged by
  // nearest neighbour (each pixel of the file becomes a block), or the frame's own size
  // when no size is given. It stays valid until the next call.
  const Picture* get_video_frame(std::optional<Size> shown = std::nullopt);

  // The same step as get_video_frame(), written straight into `target` (the canvas's
  // video area, its size the size shown): only the rows that changed since the last
  // call, unless `whole` (the area holds something else) or the size changed, when every
  // row is written. False, writing nothing, when there is no frame to show.
  bool draw_video_frame(const PixelBlock& target, bool whole);
  // The pixel format the frames come in (the window's, when it has 32 bits).
  Uint32 pixel_format() const { return texture_format_; }

  // The rows of the picture that the last get_video_frame() changed, top to bottom: all
  // of them for the first picture or a new size, none when it gave the same picture
  // again, else the bands in which the frame differs from the one before.
  const std::vector<RowSpan>& changed_rows() const { return changed_rows_; }

  // The number of the video frame in the picture (0 for the file's first), or -1
  // before the first.
  std::int64_t shown_frame_number() const { return shown_frame_number_; }

  // The travel screen's per-frame step: plays from day 2, follows a change of trail
  // stretch, and opens the wanted video while none is open.
  void update_travel_video(const state::GameState& game_state);

 private:
  // The frame to show now: while standing still the held one (`held` set), else the
  // video's next; null when there is none.
  const VideoFrame* take_frame(bool& held);
  // Enlarges `frame` into `target`, only in the rows that differ from the frame shown
  // before unless `whole`; false when the frame or the target is empty.
  bool show_frame(const VideoFrame& frame, const PixelBlock& target, bool whole);

  SDL_Renderer* renderer_;  // borrowed
  std::filesystem::path data_folder_;
  bool has_video_ = false;
  std::string current_segment_ = "eastern_plains";
  bool video_playing_ = false;
  std::optional<Picture> map_image_;
  PixelLayout frame_layout_ = PixelLayout::XRGB8888;  // the window's, so frames need no conversion
  Uint32 texture_format_ = SDL_PIXELFORMAT_RGB888;    // the same layout in SDL's words
  std::set<std::string, std::less<>> reported_missing_;  // files already reported as not found
  std::set<std::string, std::less<>> failed_;            // files that exist but could not be opened
  std::optional<Picture> frame_picture_;  // a streaming texture get_video_frame() fills
  Size drawn_size_;                        // the target size of the last draw_video_frame()
  PixelEnlarger enlarger_;
  VideoFrame shown_frame_;                 // a copy of the frame shown last (its own size)
  std::int64_t shown_frame_number_ = -1;
  std::vector<RowSpan> changed_rows_;      // rows of the target the last call changed
  // Playback stands on the frame shown last: taken from the video but not yet
  // played. Standing still shows it again; the first frame of playing is this one.
  bool holding_frame_ = false;
  std::optional<DecodeAheadVideo> current_video_;  // last: its thread stops first
};

}  // namespace wayfarrow::ui
