// The still layer's texture: in the output's own pixel format where the renderer offers it, so that
// copying it is a plain copy of memory on the software renderer.
#include "frontend/still_layer.h"

namespace brightdraw::frontend {

namespace {
Uint32 target_format(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0) return SDL_PIXELFORMAT_ARGB8888;
  // The layer is opaque: an alpha-less 32-bit format first (what a window surface uses), else the
  // renderer's first format.
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    if (info.texture_formats[i] == SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_RGB888;
  }
  return info.texture_formats[0];
}
}  // namespace

StillLayer::StillLayer(SDL_Renderer* renderer) : renderer_(renderer) {
  failed_ = SDL_RenderTargetSupported(renderer_) != SDL_TRUE;
}

StillLayer::~StillLayer() { release(); }

void StillLayer::release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  width_ = 0;
  height_ = 0;
  valid_ = false;
}

SDL_Texture* StillLayer::texture(int width, int height) {
  if (failed_) return nullptr;
  if (texture_ && width == width_ && height == height_) return texture_;
  release();
  texture_ = SDL_CreateTexture(renderer_, target_format(renderer_), SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture_) {
    failed_ = true;
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  width_ = width;
  height_ = height;
  return texture_;
}

}  // namespace brightdraw::frontend
