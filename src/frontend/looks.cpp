// The look registry and the drawing steps the looks share.
#include "frontend/looks.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frontend/text_styles.h"

namespace brightdraw::frontend {

// Adding a name again replaces its earlier look, so where two groups in make_look_book claim the
// same name, the later call wins.
void LookBook::add(const std::string& name, Look look) { exact_[name] = std::move(look); }
void LookBook::add_numbered(const std::string& prefix, Look look) { numbered_[prefix] = std::move(look); }

// An exact name beats a numbered one. The pointer leads into the book's own map, so it holds only
// while the book lives and keeps that entry.
const Look* LookBook::find(const std::string& name) const {
  if (auto it = exact_.find(name); it != exact_.end()) return &it->second;
  for (const auto& [prefix, look] : numbered_) {
    // The name must be longer than the prefix, so at least one digit follows: with "card_",
    // "card_12" matches but "card_" and "card_1b" do not.
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                    [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); })) {
      return &look;
    }
  }
  return nullptr;
}

LookBook make_look_book(const LookOptions& options) {
  LookBook book;
  add_shell_looks(book);
  add_card_looks(book);
  add_table_looks(book, options);
  add_pay_table_looks(book);
  add_double_up_looks(book);
  add_help_looks(book, options);
  add_bonus_looks(book);
  add_social_looks(book);
  add_services_looks(book);
  add_hint_looks(book);
  add_trainer_looks(book);
  add_ranked_holds_looks(book);
  return book;
}

namespace look {

SDL_Texture* art_sized(LookContext& c, const std::string& key, float design_w, float design_h,
                       const ArtCache::Painter& paint) {
  // Design units become raster pixels here, rounded to the nearest: 60 units at an art scale of
  // 1.5 ask for 90 pixels.
  const float s = c.canvas.art_scale();
  return c.art.get(key, static_cast<int>(std::lround(design_w * s)), static_cast<int>(std::lround(design_h * s)),
                   paint);
}

SDL_Texture* art(LookContext& c, const std::string& key, const ArtCache::Painter& paint) {
  return art_sized(c, key, static_cast<float>(c.element.width), static_cast<float>(c.element.height), paint);
}

void draw_art(LookContext& c, const std::string& key, const ArtCache::Painter& paint, float alpha) {
  c.canvas.image(art(c, key, paint), c.box, alpha);
}

bool armed(const engine::Element& e) { return !e.on_tap.empty() || !e.on_down.empty(); }

std::string label_of(const std::string& name) {
  std::string out;
  // The cast matters because toupper is undefined for a negative char, which a byte above 127 can
  // be.
  for (char ch : name) out += ch == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

void button(LookContext& c, const ButtonColours& colours, const std::string& label, bool round) {
  const bool live = armed(c.element);
  const float alpha = live ? 1.f : 0.55f;
  // Of the palette only the top colour enters the key, so palettes need different top colours to
  // get pictures of their own.
  const std::string key = std::string("button:") + (round ? "round:" : "") + std::to_string(colours.top.r) +
                          std::to_string(colours.top.g) + std::to_string(colours.top.b);
  Box box = c.box;
  // Box is held by its centre, so a pressed button shrinks about its middle and sinks by 2. The
  // art keeps its key and is only drawn smaller and tinted grey, with no second picture to paint.
  if (c.pressed && live) box = Box{box.cx, box.cy + 2, box.w * 0.96f, box.h * 0.94f};
  c.canvas.image(art(c, key, [&](Raster& r) { paint_button(r, colours, round); }), box, alpha,
                 c.pressed && live ? rgb(0xd8d8d8) : rgb(0xffffff));
  // Dark lettering on the light (gold) buttons, white and shadowed on the others.
  const bool light = colours.top.r * 0.3f + colours.top.g * 0.59f + colours.top.b * 0.11f > 0.75f;
  // The cap takes over at a height of about 95: a box 80 high gets 33.6, one 100 high gets 40
  // instead of 42.
  const float size = std::min(box.h * 0.42f, 40.f);
  const TextStyle style = light ? text_style::plain(size, with_alpha(rgb(0x4a2a00), live ? 1.f : 0.7f))
                                : text_style::label(size, with_alpha(rgb(0xffffff), live ? 1.f : 0.7f));
  c.canvas.text(label, box.inset(box.h * 0.12f), style);
}

void panel(LookContext& c, const std::string& title) {
  const float s = c.canvas.art_scale();
  // Corner and rim follow the shorter unscaled side, then go to raster pixels for the painter. A
  // 200 x 100 element gets a radius of 12 and a rim of 5 before scaling; the caps of 26 and 8 keep
  // large panels from growing heavy frames.
  const float radius = std::min(26.f, static_cast<float>(std::min(c.element.width, c.element.height)) * 0.12f) * s;
  const float rim = std::min(8.f, static_cast<float>(std::min(c.element.width, c.element.height)) * 0.05f) * s;
  draw_art(c, "panel:dark",
           [&](Raster& r) { paint_panel(r, rgb(0x132a4a, 0.96f), rgb(0x07111f, 0.96f), radius, rim); });
  if (!title.empty()) {
    const TextStyle style = text_style::label(std::clamp(c.box.h * 0.09f, 16.f, 34.f), rgb(0xffd75e));
    c.canvas.text(title, Box{c.box.cx, c.box.top() + style.size * 1.1f, c.box.w * 0.85f, style.size * 1.4f}, style);
  }
}

void text(LookContext& c, const std::string& s, TextStyle style) {
  if (s.empty()) return;
  c.canvas.text(s, c.box, style);
}

void display(LookContext& c, const std::string& caption, const std::string& value, Rgba value_colour) {
  display_at(c.canvas, c.art, c.box, caption, value, value_colour);
}

void display_at(Canvas& canvas, ArtCache& art, const Box& box, const std::string& caption, const std::string& value,
                Rgba value_colour) {
  // There is no element here to give an unscaled size, so the art is made for the box as it stands
  // and its pixel size goes into the key: 160 x 60 at scale 1.5 gives "display:240x90". A box that
  // changes size therefore asks for a new picture at each size.
  const float s = canvas.art_scale();
  const int w = static_cast<int>(std::lround(box.w * s));
  const int h = static_cast<int>(std::lround(box.h * s));
  canvas.image(art.get("display:" + std::to_string(w) + "x" + std::to_string(h), w, h,
                       [&](Raster& r) { paint_panel(r, rgb(0x05070c, 0.92f), rgb(0x10161f, 0.92f), 12 * s, 3 * s); }),
               box);
  const TextStyle cap = text_style::caption(box.h * 0.26f, rgb(0xffd75e));
  canvas.text(caption, box.part(0.5f, 0.27f, 0.9f, 0.4f), cap);
  const TextStyle val = text_style::plain(box.h * 0.42f, value_colour);
  canvas.text(value, box.part(0.5f, 0.66f, 0.9f, 0.55f), val);
}

// The order of the tests decides the result: an element with children becomes a panel even if it
// has a handler, and its own text is not drawn. A childless one with a handler becomes a button,
// and text alone stays plain text.
void unknown(LookContext& c) {
  const engine::Element& e = c.element;
  const std::string label = label_of(e.name());
  if (!e.children().empty()) return panel(c, label);
  if (armed(e)) return button(c, colours::kBlue, e.text.empty() ? label : e.text);
  if (!e.text.empty()) {
    const TextStyle style = text_style::label(std::min(c.box.h * 0.6f, 36.f));
    return text(c, e.text, style);
  }
  if (e.ignores_touches) return;  // decorations and masks of features not drawn yet
  c.canvas.fill(c.box, rgb(0x000000, 0.25f));
  const TextStyle style = text_style::caption(std::clamp(c.box.h * 0.3f, 10.f, 20.f), rgb(0xffffff, 0.6f));
  c.canvas.text(label, c.box.inset(4), style);
}

}  // namespace look

}  // namespace brightdraw::frontend
