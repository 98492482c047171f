// Text for the screen and for the artwork: fonts opened per face and pixel size, rendered strings
// kept as textures until the cache is full.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/font_faces.h"
#include "frontend/raster.h"

namespace brightdraw::frontend {

// An 8-bit coverage mask of a rendered string.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, std::array<std::string, kFaceCount> font_files);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  TTF_Font* font(Face face, int pixel_size);
  // A white texture of the string (tinted when drawn); null for an empty string.
  SDL_Texture* texture(Face face, int pixel_size, const std::string& text, int* width, int* height);
  // The string in `colour` (its alpha too), drawn as it is.
  SDL_Texture* texture(Face face, int pixel_size, const std::string& text, Rgba colour, int* width, int* height);
  TextMask mask(Face face, int pixel_size, const std::string& text);
  // Width in pixels of the string at that size.
  int measure(Face face, int pixel_size, const std::string& text);

  void clear_textures();
  // A new frame begins: past the budget, the strings drawn longest ago (none of the last frame's)
  // go. A texture handed out stays valid until then.
  void begin_frame();
  [[nodiscard]] size_t texture_bytes() const { return bytes_; }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t used = 0;  // the frame it was last drawn in
  };
  SDL_Renderer* renderer_;
  std::array<std::string, kFaceCount> files_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  // By face, pixel size, colour (0xAARRGGBB; white for the tinted kind) and string.
  std::map<std::tuple<int, int, std::uint32_t, std::string>, Cached> textures_;
  size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace brightdraw::frontend
