// Artwork textures painted on first use and kept: each picture has a key and a painter that fills a
// raster of the size asked for; a new art scale (the window grew) repaints on demand.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <string>

#include "desktop/raster.h"

namespace brightdraw::desktop {

class ArtCache {
 public:
  explicit ArtCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ArtCache() { clear(); }
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  using Painter = std::function<void(Raster&)>;
  // The texture of `key` at `width` x `height` pixels, painted by `paint` the first time.
  SDL_Texture* get(const std::string& key, int width, int height, const Painter& paint);
  // A texture made from a raster painted elsewhere (for example with text masks).
  SDL_Texture* upload(const Raster& raster);

  void clear();
  [[nodiscard]] size_t size() const { return textures_.size(); }
  // Bytes of pixels held (for the memory figures).
  [[nodiscard]] size_t pixel_bytes() const { return bytes_; }

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;
  size_t bytes_ = 0;
};

}  // namespace brightdraw::desktop
