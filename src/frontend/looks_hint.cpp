// Looks of the hint switch on the tables: the switch (the four-colour deck's switch looks the same), the BEST marks on
// the cards of the best hold (the trainer's marks of the best hold look the same) and the machine's return in the
// pay-table panel.
#include <string>

#include "frontend/looks.h"
#include "frontend/text_styles.h"
#include "table/deck_colour_switch.h"
#include "table/hint_switch.h"
#include "table/trainer_switch.h"

namespace brightdraw::frontend {

namespace {

// Drawn in two layers: when on, a green glow 1.4 times as wide and 1.8 times as high as the
// element, then the button over its middle, so the glow reads as a halo. Any frame other than
// kSwitchOn counts as off.
void setting_switch(LookContext& c) {
  const bool on = c.element.frame() == table::kSwitchOn;
  if (on) {
    const float gw = static_cast<float>(c.element.width) * 1.4f;
    const float gh = static_cast<float>(c.element.height) * 1.8f;
    c.canvas.image(look::art_sized(c, "glow:hint", gw, gh, [](Raster& r) { paint_glow(r, rgb(0x7dff9a, 0.6f)); }),
                   Box{c.box.cx, c.box.cy, c.box.w * 1.4f, c.box.h * 1.8f}, 0.7f);
  }
  // The element's own text wins. With an empty one the wording falls back to HINT ON or HINT OFF,
  // on the four-colour switch as well, so that switch has to bring its own text.
  look::button(c, on ? colours::kGreen : colours::kGrey,
               c.element.text.empty() ? (on ? "HINT ON" : "HINT OFF") : c.element.text);
}

void best_mark(LookContext& c) {
  const float s = c.canvas.art_scale();
  // Two pills, one on the other: the green one is smaller by the rim on each side, which leaves a
  // gold ring. Half the height as corner radius makes the ends round.
  look::draw_art(c, "badge:best", [&](Raster& r) {
    const float w = static_cast<float>(r.width());
    const float h = static_cast<float>(r.height());
    const Vec2 m{w / 2, h / 2};
    r.fill(
        [&](Vec2 p) {
          return sdf::round_box(p, m, {w / 2 - 0.5f, h / 2 - 0.5f}, h / 2 - 0.5f);
        },
        [&](Vec2 p) { return gold_shade(p.y, 0, h); });
    // Follows the art scale but stops at 1.5 pixels: scale 1 gives 3, while scale 0.4 would give
    // 1.2 and gets 1.5.
    const float rim = std::max(1.5f, 3 * s);
    r.fill(
        [&](Vec2 p) {
          return sdf::round_box(p, m, {w / 2 - rim, h / 2 - rim}, h / 2 - rim);
        },
        vertical(rgb(0x2fd16a), rgb(0x0a6b2c), 0, h));
  });
  const TextStyle style = text_style::label(c.box.h * 0.6f);
  look::text(c, c.element.text.empty() ? "BEST" : c.element.text, style);
}

void return_line(LookContext& c) {
  c.canvas.image(look::art(c, "pill:return",
                           [&](Raster& r) {
                             const float h = static_cast<float>(r.height());
                             const Vec2 m{static_cast<float>(r.width()) / 2, h / 2};
                             r.fill(
                                 [&](Vec2 p) {
                                   return sdf::round_box(p, m, {m.x - 0.5f, m.y - 0.5f}, h / 2 - 0.5f);
                                 },
                                 solid(rgb(0x000000, 0.45f)));
                           }),
                 c.box);
  const TextStyle style = text_style::caption(c.box.h * 0.6f, rgb(0x7dff9a));
  // Unlike the marks and switches, nothing stands in for an empty text here.
  look::text(c, c.element.text, style);
}

}  // namespace

void add_hint_looks(LookBook& book) {
  book.add(std::string(table::hint_element::kHintSwitch), setting_switch);
  book.add(table::kFourColourSwitch, setting_switch);
  // Both sets of slot names are listed, as the deuces table calls its slots card_11 to card_15. A
  // new slot name added here gets the hint's marker and the trainer's together.
  for (const char* slot :
       {"card_1", "card_2", "card_3", "card_4", "card_5", "card_11", "card_12", "card_13", "card_14", "card_15"}) {
    book.add(table::hint_element::hint_marker(slot), best_mark);
    book.add(table::trainer_element::best_marker(slot), best_mark);
  }
  book.add(std::string(table::hint_element::kPayReturnTxt), return_line);
}

}  // namespace brightdraw::frontend
