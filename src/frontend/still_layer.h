// The still layer: a picture of the output's size holding the elements that did not change (the
// felt, the cabinets, buttons and panels at rest), painted again only when one of them changes and
// copied whole under the moving elements each frame. Which elements it holds, and in what state,
// is its key.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/stage.h"

namespace brightdraw::frontend {

class StillLayer {
 public:
  explicit StillLayer(SDL_Renderer* renderer);
  ~StillLayer();
  StillLayer(const StillLayer&) = delete;
  StillLayer& operator=(const StillLayer&) = delete;

  // Each element in the layer with the signature of its state, in drawing order.
  using Key = std::vector<std::pair<const engine::Element*, std::uint64_t>>;

  // The texture for `width` x `height` output, made or remade as needed; null when the renderer
  // has no target textures (then everything is drawn each frame).
  SDL_Texture* texture(int width, int height);
  // Whether the layer already shows `key`.
  [[nodiscard]] bool shows(const Key& key) const { return valid_ && key == key_; }
  void painted(Key key) {
    key_ = std::move(key);
    valid_ = true;
  }
  void invalidate() { valid_ = false; }
  // Frees the texture (the screen has nothing still, or the layer is not wanted).
  void release();
  [[nodiscard]] size_t pixel_bytes() const {
    return texture_ ? static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4 : 0;
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool failed_ = false;
  bool valid_ = false;
  Key key_;
};

}  // namespace brightdraw::frontend
