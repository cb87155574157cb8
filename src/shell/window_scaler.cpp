#include "shell/window_scaler.hpp"

#include <pixman.h>

#include "core/layout/canvas_sampling.hpp"

namespace wayfarrow::ui {

namespace {

struct ImageUnref {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using ImagePtr = std::unique_ptr<pixman_image_t, ImageUnref>;

bool same_block(const PixelBlock& a, const PixelBlock& b) {
  return a.pixels == b.pixels && a.w == b.w && a.h == b.h && a.pitch == b.pitch;
}

// A pixman image over `block`'s memory; the bytes are taken as they are, all four of
// them channels, so any 32-bit channel order scales alike.
ImagePtr wrap(const PixelBlock& block) {
  return ImagePtr(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, block.w, block.h,
                                                    reinterpret_cast<std::uint32_t*>(block.pixels), block.pitch));
}

}  // namespace

// The two blocks wrapped as pixman images, kept while their memory stays the same (the
// canvas for the program's life, the window's surface until the window is resized).
struct WindowScaler::Images {
  PixelBlock canvas_block;
  PixelBlock window_block;
  ImagePtr canvas;
  ImagePtr window;
  // The sampling the canvas image is set up for.
  Size image_size;
  int whole_scale = -1;
};

WindowScaler::WindowScaler() : images_(std::make_unique<Images>()) {}

WindowScaler::~WindowScaler() = default;

void WindowScaler::scale(const PixelBlock& canvas, const PixelBlock& window, const CanvasFit& fit, Rect window_area) {
  if (canvas.pixels == nullptr || window.pixels == nullptr || canvas.w <= 0 || canvas.h <= 0) return;
  if (fit.image.w <= 0 || fit.image.h <= 0) return;
  const Rect area = scaled_window_area(fit, window_area, Size{window.w, window.h});
  if (area.w <= 0 || area.h <= 0) return;

  Images& images = *images_;
  if (!images.canvas || !same_block(images.canvas_block, canvas)) {
    images.canvas = wrap(canvas);
    images.canvas_block = canvas;
    images.whole_scale = -1;
  }
  if (!images.window || !same_block(images.window_block, window)) {
    images.window = wrap(window);
    images.window_block = window;
  }
  if (!images.canvas || !images.window) return;

  const Size image_size{fit.image.w, fit.image.h};
  if (image_size != images.image_size || fit.whole_scale != images.whole_scale) {
    pixman_image_t* source = images.canvas.get();
    if (fit.whole_scale == 1) {
      // 1:1 is a copy: no transform, so pixman takes its plain copy path.
      pixman_image_set_transform(source, nullptr);
      pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
      pixman_image_set_repeat(source, PIXMAN_REPEAT_NONE);
    } else {
      // The transform takes a window pixel's position within the image to the canvas;
      // pixman samples at pixel centres, as canvas_samples() does, and the padding
      // repeats the edge pixels where a centre lies beyond the first or last one.
      pixman_transform transform;
      pixman_transform_init_scale(&transform, canvas_step(canvas.w, image_size.w), canvas_step(canvas.h, image_size.h));
      pixman_image_set_transform(source, &transform);
      pixman_image_set_filter(source, fit.whole_scale > 0 ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr,
                              0);
      pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
    }
    images.image_size = image_size;
    images.whole_scale = fit.whole_scale;
  }
  // The source position is the window pixel's place within the image, so a part gives
  // the pixels the whole gives there.
  pixman_image_composite32(PIXMAN_OP_SRC, images.canvas.get(), nullptr, images.window.get(), area.x - fit.image.x,
                           area.y - fit.image.y, 0, 0, area.x, area.y, area.w, area.h);
}

}  // namespace wayfarrow::ui
