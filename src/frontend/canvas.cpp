// Design-to-pixel scaling, text fitting and clipping.
#include "frontend/canvas.h"

#include <algorithm>
#include <cmath>

#include "frontend/design_fit.h"

namespace brightdraw::frontend {

namespace {
Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

void Canvas::set_output(int width, int height, Arrangement arrangement) {
  arrangement_ = arrangement;
  const DesignArea design = area();
  const DesignFit fit = fit_design(width, height, design);
  viewport_ = SDL_Rect{static_cast<int>(fit.x), static_cast<int>(fit.y), fit.width, fit.height};
  width_ = fit.width;
  height_ = fit.height;
  sx_ = static_cast<float>(fit.width) / static_cast<float>(design.width);
  sy_ = static_cast<float>(fit.height) / static_cast<float>(design.height);
  // Quarter steps, so small window changes do not repaint every picture.
  art_scale_ = std::clamp(std::ceil(std::max(sx_, sy_) * 4.f) / 4.f, 1.f, 3.f);
  apply_viewport();
}

Box Canvas::whole() const {
  const DesignArea design = area();
  const auto w = static_cast<float>(design.width);
  const auto h = static_cast<float>(design.height);
  return {w / 2, h / 2, w, h};
}

void Canvas::apply_viewport() {
  // The viewport is given in pixels, so before the scale; a target texture is the design area's
  // size and needs none.
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, SDL_GetRenderTarget(renderer_) ? nullptr : &viewport_);
  SDL_RenderSetScale(renderer_, sx_, sy_);
}

void Canvas::clear(Rgba c) {
  SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
  SDL_RenderClear(renderer_);
}

void Canvas::set_target(SDL_Texture* target) {
  SDL_SetRenderTarget(renderer_, target);
  // Switching targets resets the viewport, the scale and the clip.
  apply_viewport();
  apply_clip();
}

void Canvas::copy_whole(SDL_Texture* texture) {
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
  SDL_RenderSetScale(renderer_, sx_, sy_);
  apply_clip();
}

void Canvas::begin_record() {
  recording_ = true;
  reach_ = Reach{};
}

Canvas::Reach Canvas::end_record() {
  recording_ = false;
  return reach_;
}

void Canvas::note(const SDL_FRect& drawn) {
  if (!recording_) return;
  float x0 = drawn.x;
  float y0 = drawn.y;
  float x1 = drawn.x + drawn.w;
  float y1 = drawn.y + drawn.h;
  if (!clips_.empty()) {
    const SDL_FRect& c = clips_.back();
    x0 = std::max(x0, c.x);
    y0 = std::max(y0, c.y);
    x1 = std::min(x1, c.x + c.w);
    y1 = std::min(y1, c.y + c.h);
    if (x1 <= x0 || y1 <= y0) return;
  }
  // A margin for the rounding of edges to pixels and smoothing.
  constexpr float kMargin = 2;
  x0 -= kMargin;
  y0 -= kMargin;
  x1 += kMargin;
  y1 += kMargin;
  if (!reach_.any) {
    reach_.x0 = x0;
    reach_.y0 = y0;
    reach_.x1 = x1;
    reach_.y1 = y1;
    reach_.any = true;
    return;
  }
  reach_.x0 = std::min(reach_.x0, x0);
  reach_.y0 = std::min(reach_.y0, y0);
  reach_.x1 = std::max(reach_.x1, x1);
  reach_.y1 = std::max(reach_.y1, y1);
}

void Canvas::fill(const Box& box, Rgba c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  const SDL_FRect r = box.rect();
  note(r);
  SDL_RenderFillRectF(renderer_, &r);
}

void Canvas::image(SDL_Texture* texture, const Box& at, float alpha, Rgba tint) {
  if (!texture || at.w <= 0 || at.h <= 0) return;
  SDL_SetTextureAlphaMod(texture, byte(alpha));
  SDL_SetTextureColorMod(texture, byte(tint.r), byte(tint.g), byte(tint.b));
  // A picture within a pixel of its drawn size is drawn at its own size: a copy, where scaling
  // it would cost several times as much.
  Box box = at;
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const float pw = box.w * sx_;
  const float ph = box.h * sy_;
  SDL_FRect r = box.rect();
  if (std::abs(pw - static_cast<float>(tw)) < 1 && std::abs(ph - static_cast<float>(th)) < 1 && r.x >= 0 && r.y >= 0) {
    // The renderer rounds the corner down to a pixel: the same pixel as before, and the picture's
    // own size, each a quarter pixel over so that rounding down lands on them.
    r.x = (std::floor(r.x * sx_) + 0.25f) / sx_;
    r.y = (std::floor(r.y * sy_) + 0.25f) / sy_;
    r.w = (static_cast<float>(tw) + 0.25f) / sx_;
    r.h = (static_cast<float>(th) + 0.25f) / sy_;
  }
  note(r);
  SDL_RenderCopyF(renderer_, texture, nullptr, &r);
}

void Canvas::image_rotated(SDL_Texture* texture, const Box& box, float degrees, float alpha) {
  if (!texture || box.w <= 0 || box.h <= 0) return;
  SDL_SetTextureAlphaMod(texture, byte(alpha));
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  const SDL_FRect r = box.rect();
  // Turned about its centre, the picture stays within the circle through its corners.
  const float reach = std::sqrt(box.w * box.w + box.h * box.h);
  note(SDL_FRect{box.cx - reach / 2, box.cy - reach / 2, reach, reach});
  SDL_RenderCopyExF(renderer_, texture, nullptr, &r, degrees, nullptr, SDL_FLIP_NONE);
}

void Canvas::rays(const Box& box, int count, float degrees, Rgba colour, bool additive) {
  std::vector<SDL_Vertex> v;
  v.reserve(static_cast<size_t>(count) * 3);
  const SDL_Color centre{byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
  const SDL_Color rim{byte(colour.r), byte(colour.g), byte(colour.b), 0};
  const float step = 6.2831853f / static_cast<float>(count);
  const float turn = degrees * 3.14159265f / 180.f;
  for (int i = 0; i < count; ++i) {
    const float a = turn + static_cast<float>(i) * step;
    const float half = step * 0.22f;
    v.push_back({{box.cx, box.cy}, centre, {0, 0}});
    v.push_back({{box.cx + std::cos(a - half) * box.w / 2, box.cy + std::sin(a - half) * box.h / 2}, rim, {0, 0}});
    v.push_back({{box.cx + std::cos(a + half) * box.w / 2, box.cy + std::sin(a + half) * box.h / 2}, rim, {0, 0}});
  }
  note(box.rect());
  SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Canvas::text(const std::string& s, const Box& box, const TextStyle& style) {
  if (s.empty() || box.w <= 0) return;
  // Rendered at the output's vertical resolution, then drawn at design size.
  int px = std::max(4, static_cast<int>(std::lround(style.size * sy_)));
  const float width_px = box.w * sy_;  // the box's width in the text texture's pixels
  const int natural = text_.measure(style.face, px, s);
  if (natural > width_px && natural > 0)
    px = std::max(4, static_cast<int>(static_cast<float>(px) * width_px / natural));
  int tw = 0;
  int th = 0;
  // The colour is in the text's picture: a tinted or faded copy costs several times a plain one
  // on the software renderer.
  SDL_Texture* texture = text_.texture(style.face, px, s, style.colour, &tw, &th);
  if (!texture) return;
  const float w = static_cast<float>(tw) / sy_;
  const float h = static_cast<float>(th) / sy_;
  float left = box.cx - w / 2;
  if (style.align == Align::Left) left = box.left();
  if (style.align == Align::Right) left = box.right() - w;
  const Box at{left + w / 2, box.cy, w, h};
  if (text_log_ && seen(at)) text_log_->push_back({s, static_cast<float>(px) / sy_, at});
  if (style.shadow) {
    const float off = std::max(1.5f, style.size * 0.06f);
    image(text_.texture(style.face, px, s, style.shadow_colour, &tw, &th), Box{at.cx + off, at.cy + off, w, h});
  }
  image(texture, at);
}

bool Canvas::seen(const Box& box) const {
  const auto overlaps = [&box](const Box& window) {
    return box.right() > window.left() && box.left() < window.right() && box.bottom() > window.top() &&
           box.top() < window.bottom();
  };
  if (!overlaps(whole())) return false;
  if (clips_.empty()) return true;
  const SDL_FRect& c = clips_.back();
  return overlaps(Box{c.x + c.w / 2, c.y + c.h / 2, c.w, c.h});
}

void Canvas::push_clip(const Box& box) {
  SDL_FRect r = box.rect();
  if (!clips_.empty()) {
    const SDL_FRect& o = clips_.back();
    const float x0 = std::max(r.x, o.x);
    const float y0 = std::max(r.y, o.y);
    const float x1 = std::min(r.x + r.w, o.x + o.w);
    const float y1 = std::min(r.y + r.h, o.y + o.h);
    r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips_.push_back(r);
  apply_clip();
}

void Canvas::pop_clip() {
  if (!clips_.empty()) clips_.pop_back();
  apply_clip();
}

void Canvas::apply_clip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_FRect& f = clips_.back();
  // The clip rectangle is given in design units; SDL scales it with the render scale.
  const SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                   static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace brightdraw::frontend
