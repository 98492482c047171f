// Painting and uploading the artwork; letting the least recently used go past the budget.
#include "frontend/art_cache.h"

#include <algorithm>
#include <vector>

namespace brightdraw::frontend {

namespace {
// Rows converted and uploaded at a time: a whole screen's pixels are never copied at once.
constexpr int kRowsPerUpload = 32;
}  // namespace

// Returns null when SDL cannot create the texture. The blend mode is set last because it depends
// on every batch of rows being opaque.
SDL_Texture* ArtCache::upload(const Raster& raster) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, raster.width(), raster.height());
  if (!texture) return nullptr;
  bool opaque = true;
  std::vector<std::uint32_t> rows(static_cast<size_t>(raster.width()) * kRowsPerUpload);
  for (int y = 0; y < raster.height(); y += kRowsPerUpload) {
    // The last batch may be short: a height of 70 goes up as 32, 32 and 6 rows.
    const int n = std::min(kRowsPerUpload, raster.height() - y);
    bool rows_opaque = false;
    raster.export_rows(y, n, rows.data(), &rows_opaque);
    opaque = opaque && rows_opaque;
    const SDL_Rect rect{0, y, raster.width(), n};
    SDL_UpdateTexture(texture, &rect, rows.data(), raster.width() * 4);
  }
  // Opaque pictures (the felts) are copied, not blended.
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* ArtCache::get(const std::string& key, int width, int height, const Painter& paint) {
  width = std::clamp(width, 1, 4096);
  height = std::clamp(height, 1, 4096);
  // The size is part of the key, after clamping, so a new art scale makes a new entry while the
  // old size ages until begin_frame() drops it.
  std::string full = key + "@" + std::to_string(width) + "x" + std::to_string(height);
  if (auto it = textures_.find(full); it != textures_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  SDL_Texture* texture = nullptr;
  {
    // The block frees the raster's pixels as soon as they are uploaded.
    Raster raster(width, height);
    paint(raster);
    texture = upload(raster);
  }
  ++paints_;
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  textures_[std::move(full)] = Entry{texture, bytes, frame_};
  bytes_ += bytes;
  return texture;
}

void ArtCache::begin_frame(float art_scale) {
  ++frame_;
  // A scale of 1.5 gives 2.25 times the budget; scales below one leave it unchanged.
  const double area = std::max(1.0, static_cast<double>(art_scale) * art_scale);
  const auto budget = static_cast<size_t>(static_cast<double>(budget_) * area);
  if (bytes_ <= budget) return;
  std::vector<std::map<std::string, Entry>::iterator> old;
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    // The frame number has already gone up, so at frame 10 a picture used in frame 9 stays and one
    // from frame 8 may go. The total can therefore remain over budget.
    if (it->second.used + 1 < frame_) old.push_back(it);
  }
  std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a->second.used < b->second.used; });
  // Erasing from a map leaves its other iterators valid, so the sorted list can be walked while
  // entries go, oldest first, until the total fits.
  for (auto it : old) {
    if (bytes_ <= budget) break;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    textures_.erase(it);
  }
}

// Ends the life of every texture get() has handed out. It needs the renderer still alive, also
// when the destructor calls it.
void ArtCache::clear() {
  for (auto& [key, entry] : textures_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  textures_.clear();
  bytes_ = 0;
}

}  // namespace brightdraw::frontend
