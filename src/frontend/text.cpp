// Fonts and rendered strings, cached; a clear error when a font file cannot be opened.
#include "frontend/text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace brightdraw::frontend {

namespace {
// Each string is kept in its colours (most have a shadow too), up to a count and a size.
constexpr size_t kMaxCachedTexts = 1000;
// 3 MiB, counted at 4 bytes a pixel. The cache may grow past either limit during a frame;
// begin_frame is where it is trimmed.
constexpr size_t kTextBudget = 3u << 20;

// Multiplies the alpha of a 32-bit surface by alpha / 255, as a drawing-time alpha would.
void fade(SDL_Surface* surface, Uint8 alpha) {
  const SDL_PixelFormat* f = surface->format;
  // Surfaces without 32-bit pixels or without an alpha channel are left unchanged.
  if (f->BytesPerPixel != 4 || f->Amask == 0) return;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 a = (row[x] & f->Amask) >> f->Ashift;
      // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
      // division would give 50.
      const Uint32 faded = (a * alpha + 127) / 255;
      row[x] = (row[x] & ~f->Amask) | (faded << f->Ashift);
    }
  }
  SDL_UnlockSurface(surface);
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::array<std::string, kFaceCount> font_files)
    : renderer_(renderer), files_(std::move(font_files)) {}

// Both the renderer and SDL_ttf must still be running here, since textures and fonts are handed
// back to them.
TextRenderer::~TextRenderer() {
  clear_textures();
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// Sizes under 4 share the font opened at 4. Fonts stay open until the destructor, so the pointer
// is the cache's and callers must not close it. A failed open throws before anything is stored, so
// a later call tries again.
TTF_Font* TextRenderer::font(Face face, int pixel_size) {
  pixel_size = std::max(pixel_size, 4);
  const auto key = std::make_pair(static_cast<int>(face), pixel_size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& file = files_[static_cast<size_t>(face)];
  TTF_Font* opened = TTF_OpenFont(file.c_str(), pixel_size);
  if (!opened) throw std::runtime_error("cannot open the font " + file + ": " + TTF_GetError());
  TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
  fonts_[key] = opened;
  return opened;
}

SDL_Texture* TextRenderer::texture(Face face, int pixel_size, const std::string& text, int* width, int* height) {
  return texture(face, pixel_size, text, rgb(0xffffff), width, height);
}

// Returns null for an empty string or when rendering fails, and then leaves `width` and `height`
// unwritten. Failures are not cached. The texture belongs to the cache.
SDL_Texture* TextRenderer::texture(Face face, int pixel_size, const std::string& text, Rgba colour, int* width,
                                   int* height) {
  if (text.empty()) return nullptr;
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  const SDL_Color ink{byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
  // The key uses the rounded bytes, so colours that differ by less than a step share one texture.
  // Bytes 255, 215, 94 at alpha 128 pack to 0x80ffd75e.
  const std::uint32_t packed = static_cast<std::uint32_t>(ink.a) << 24 | static_cast<std::uint32_t>(ink.r) << 16 |
                               static_cast<std::uint32_t>(ink.g) << 8 | ink.b;
  const auto key = std::make_tuple(static_cast<int>(face), pixel_size, packed, text);
  if (auto it = textures_.find(key); it != textures_.end()) {
    // Marks the string as used in this frame, which is what keeps begin_frame from dropping it.
    it->second.used = frame_;
    *width = it->second.width;
    *height = it->second.height;
    return it->second.texture;
  }
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(font(face, pixel_size), text.c_str(), SDL_Color{ink.r, ink.g, ink.b, 255});
  if (!surface) return nullptr;
  // The string is rendered opaque and its alpha worked into the pixels here, so drawing needs no
  // alpha of its own.
  if (ink.a != 255) fade(surface, ink.a);
  SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, surface);
  // The size is copied now because the surface is freed on the next line.
  Cached cached{made, surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  if (!made) return nullptr;
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  textures_[key] = cached;
  // Has to match the amount begin_frame subtracts on eviction, or the total drifts.
  bytes_ += static_cast<size_t>(cached.width) * static_cast<size_t>(cached.height) * 4;
  *width = cached.width;
  *height = cached.height;
  return made;
}

TextMask TextRenderer::mask(Face face, int pixel_size, const std::string& text) {
  TextMask out;
  if (text.empty()) return out;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font(face, pixel_size), text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return out;
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which is why the
  // alpha can be read at offset 3 below.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return out;
  out.width = surface->w;
  out.height = surface->h;
  out.coverage.resize(static_cast<size_t>(out.width * out.height));
  SDL_LockSurface(surface);
  for (int y = 0; y < out.height; ++y) {
    // Surface rows may be padded, so they are stepped by `pitch`; `coverage` is packed at exactly
    // `width` bytes a row.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < out.width; ++x) out.coverage[static_cast<size_t>(y * out.width + x)] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return out;
}

// Renders nothing and leaves the texture cache alone, though it may open the font and so can throw
// as font() does.
int TextRenderer::measure(Face face, int pixel_size, const std::string& text) {
  int w = 0;
  int h = 0;
  if (text.empty()) return 0;
  TTF_SizeUTF8(font(face, pixel_size), text.c_str(), &w, &h);
  return w;
}

// Every texture handed out so far becomes invalid; fonts stay open.
void TextRenderer::clear_textures() {
  for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
  textures_.clear();
  bytes_ = 0;
}

void TextRenderer::begin_frame() {
  ++frame_;
  if (bytes_ <= kTextBudget && textures_.size() <= kMaxCachedTexts) return;
  std::vector<decltype(textures_)::iterator> old;
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    // In frame 10 a string last used in frame 9 stays and one from frame 8 may go. If all are that
    // recent, the cache stays over its limits.
    if (it->second.used + 1 < frame_) old.push_back(it);
  }
  std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a->second.used < b->second.used; });
  for (auto it : old) {
    // Checked before each removal, so eviction stops once both limits are met. Erasing from a map
    // leaves the other saved iterators valid.
    if (bytes_ <= kTextBudget && textures_.size() <= kMaxCachedTexts) break;
    SDL_DestroyTexture(it->second.texture);
    bytes_ -= static_cast<size_t>(it->second.width) * static_cast<size_t>(it->second.height) * 4;
    textures_.erase(it);
  }
}

}  // namespace brightdraw::frontend
