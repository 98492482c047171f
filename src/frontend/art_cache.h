// Artwork textures painted on first use and kept: each picture has a key and a painter that fills a
// raster of the size asked for; a new art scale (the window grew) repaints on demand. Past a budget
// of pixel memory the pictures used longest ago are let go (the screens left behind), to be painted
// again if they come back; a picture used in the current frame always stays. The budget counts
// pictures at one pixel a design unit: on a denser screen the same pictures hold more pixels, and
// the budget grows with them, or a phone's screen would paint its table's pictures again and again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "frontend/raster.h"

namespace brightdraw::frontend {

class ArtCache {
 public:
  // Enough for the pictures of the busiest screen with some to spare.
  static constexpr size_t kDefaultBudget = 16u << 20;

  explicit ArtCache(SDL_Renderer* renderer, size_t budget_bytes = kDefaultBudget)
      : renderer_(renderer), budget_(budget_bytes) {}
  ~ArtCache() { clear(); }
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  using Painter = std::function<void(Raster&)>;
  // The texture of `key` at `width` x `height` pixels, painted by `paint` the first time. It stays
  // valid until the next begin_frame().
  SDL_Texture* get(const std::string& key, int width, int height, const Painter& paint);
  // A texture made from a raster painted elsewhere (for example with text masks); the caller owns it.
  SDL_Texture* upload(const Raster& raster);

  // A new frame begins, drawn at `art_scale` pixels a design unit: over budget (times the scale's
  // square past one), the pictures used longest ago (none of the last frame's) go.
  void begin_frame(float art_scale = 1);

  void clear();
  [[nodiscard]] size_t size() const { return textures_.size(); }
  // Bytes of pixels held (for the memory figures).
  [[nodiscard]] size_t pixel_bytes() const { return bytes_; }
  // Pictures painted so far, counting those painted again after being let go.
  [[nodiscard]] long paints() const { return paints_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    std::uint64_t used = 0;  // the frame it was last used in
  };
  SDL_Renderer* renderer_;
  size_t budget_;
  std::map<std::string, Entry> textures_;
  size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  long paints_ = 0;
};

}  // namespace brightdraw::frontend
