// Drawing in design coordinates (1280 x 720, or 720 x 1280 upright): the design area is scaled to fit
// the window with its shape kept and centred between bars, so every look draws as if the screen were
// exactly the design size.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "frontend/arrangement.h"
#include "frontend/raster.h"
#include "frontend/text.h"

namespace brightdraw::frontend {

struct Box {
  float cx = 0;
  float cy = 0;
  float w = 0;
  float h = 0;
  [[nodiscard]] float left() const { return cx - w / 2; }
  [[nodiscard]] float top() const { return cy - h / 2; }
  [[nodiscard]] float right() const { return cx + w / 2; }
  [[nodiscard]] float bottom() const { return cy + h / 2; }
  [[nodiscard]] SDL_FRect rect() const { return {left(), top(), w, h}; }
  // A box inside this one, by fractions of its size: centre (fx, fy), size (fw, fh).
  [[nodiscard]] Box part(float fx, float fy, float fw, float fh) const {
    return {left() + w * fx, top() + h * fy, w * fw, h * fh};
  }
  [[nodiscard]] Box inset(float d) const { return {cx, cy, std::max(0.f, w - 2 * d), std::max(0.f, h - 2 * d)}; }
};

enum class Align { Left, Centre, Right };

struct TextStyle {
  Face face = Face::SansBold;
  float size = 24;  // design pixels (cap-to-descender height of the font)
  Rgba colour = rgb(0xffffff);
  Align align = Align::Centre;
  bool shadow = false;
  Rgba shadow_colour = rgb(0x000000, 0.6f);
};

// A string as it was drawn: at `size` design units (after shrinking to fit its box), at `at`.
struct DrawnText {
  std::string text;
  float size = 0;
  Box at;
};

class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}

  // The window's size in pixels and the arrangement's design area; sets the design area's place in
  // the window and the scale to its pixels.
  void set_output(int width, int height, Arrangement arrangement = Arrangement::Wide);
  [[nodiscard]] Arrangement arrangement() const { return arrangement_; }
  [[nodiscard]] DesignArea area() const { return design_area(arrangement_); }
  // The whole design area as a box.
  [[nodiscard]] Box whole() const;
  // The design area's size in pixels (what a picture of the whole stage needs).
  [[nodiscard]] int output_width() const { return width_; }
  [[nodiscard]] int output_height() const { return height_; }
  [[nodiscard]] float scale_x() const { return sx_; }
  [[nodiscard]] float scale_y() const { return sy_; }
  // Pixels per design unit that artwork is painted at (so it stays sharp after stretching).
  [[nodiscard]] float art_scale() const { return art_scale_; }

  // The renderer itself, for a look that draws on it straight: what it draws cannot be followed,
  // so a recording in progress counts as reaching everywhere.
  SDL_Renderer* renderer() {
    reach_.unbounded = reach_.unbounded || recording_;
    return renderer_;
  }
  TextRenderer& text_renderer() { return text_; }

  // Draws go to `target` (a target texture of the output's size), or to the window when null.
  void set_target(SDL_Texture* target);
  // Copies a texture of the output's size over the whole output, pixel for pixel.
  void copy_whole(SDL_Texture* texture);

  // Where the draws between begin_record() and end_record() reached, in design units, clipped.
  struct Reach {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    bool unbounded = false;
  };
  void begin_record();
  Reach end_record();

  void clear(Rgba colour);
  void fill(const Box& box, Rgba colour);
  void image(SDL_Texture* texture, const Box& box, float alpha = 1, Rgba tint = rgb(0xffffff));
  // Light rays from the box's centre out to its edge, fading out, turned by `degrees`; drawn as
  // triangles so that turning costs nothing (a turned picture is slow on the software renderer).
  void rays(const Box& box, int count, float degrees, Rgba colour, bool additive);
  // Turned by `degrees` clockwise about the box centre.
  void image_rotated(SDL_Texture* texture, const Box& box, float degrees, float alpha = 1);
  // Draws `text` in `box`, vertically centred, shrunk to fit the box's width.
  void text(const std::string& text, const Box& box, const TextStyle& style);
  // The strings drawn from now on are added to `log` (null: to none), for a survey of the screen.
  void log_texts(std::vector<DrawnText>* log) { text_log_ = log; }

  void push_clip(const Box& box);
  void pop_clip();

 private:
  void apply_clip();
  void apply_viewport();
  // Some of `box` shows: inside the clip and the design area.
  [[nodiscard]] bool seen(const Box& box) const;
  void note(const SDL_FRect& r);
  SDL_Renderer* renderer_;
  TextRenderer& text_;
  SDL_Rect viewport_{0, 0, 1, 1};
  Arrangement arrangement_ = Arrangement::Wide;
  int width_ = 1;
  int height_ = 1;
  float sx_ = 1;
  float sy_ = 1;
  float art_scale_ = 1;
  std::vector<SDL_FRect> clips_;
  bool recording_ = false;
  Reach reach_;
  std::vector<DrawnText>* text_log_ = nullptr;
};

}  // namespace brightdraw::frontend
