// Painting and uploading the artwork.
#include "desktop/art_cache.h"

#include <algorithm>

namespace brightdraw::desktop {

// Turns painted rasters into SDL textures and keeps those asked for by key. get looks up key and
// size together and, on a miss, paints, uploads and stores the picture; clear destroys what is
// stored. A texture from a direct call of upload is not stored, so clear does not free it.
SDL_Texture* ArtCache::upload(const Raster& raster) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, raster.width(), raster.height());
  if (!texture) return nullptr;
  bool opaque = false;
  const std::vector<std::uint32_t> pixels = raster.to_argb8888(&opaque);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), raster.width() * 4);
  // Opaque pictures (the felts) are copied, not blended.
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* ArtCache::get(const std::string& key, int width, int height, const Painter& paint) {
  width = std::clamp(width, 1, 4096);
  height = std::clamp(height, 1, 4096);
  // "card:5" at 90 x 130 is stored as "card:5@90x130"; a new size adds an entry and the old one
  // stays until clear.
  const std::string full = key + "@" + std::to_string(width) + "x" + std::to_string(height);
  if (auto it = textures_.find(full); it != textures_.end()) return it->second;
  Raster raster(width, height);
  paint(raster);
  SDL_Texture* texture = upload(raster);
  textures_[full] = texture;
  bytes_ += static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  return texture;
}

void ArtCache::clear() {
  for (auto& [key, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  textures_.clear();
  bytes_ = 0;
}

}  // namespace brightdraw::desktop
