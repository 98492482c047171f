// The double-up panel: the stake, the card to call with its shuffle, the big and small buttons,
// the right-call celebration and the coins after Collect.
#include <algorithm>
#include <cmath>

#include "frontend/card_art.h"
#include "frontend/looks.h"
#include "frontend/text_styles.h"
#include "table/table_layout.h"

namespace brightdraw::frontend {

namespace {

// Where the panel prints what each call covers, as fractions of the panel: under each button, and
// the seven's rule clear of Collect.
struct CallHints {
  Box small, big, seven;
};
constexpr CallHints kWideHints{{0.2f, 0.6f, 0.26f, 0.06f}, {0.8f, 0.6f, 0.26f, 0.06f}, {0.16f, 0.93f, 0.28f, 0.06f}};
constexpr CallHints kUprightHints{
    {0.257f, 0.795f, 0.38f, 0.04f}, {0.743f, 0.795f, 0.38f, 0.04f}, {0.5f, 0.848f, 0.6f, 0.04f}};

void double_up_panel(LookContext& c) {
  look::panel(c, "");
  const bool upright = c.canvas.arrangement() == Arrangement::Upright;
  if (upright) {
    // Above the stake, across the narrow panel.
    c.canvas.text("DOUBLE OR NOTHING", Box{c.box.cx, c.box.top() + 60, c.box.w - 60, 50}, text_style::heading(40));
  } else {
    const TextStyle title = text_style::heading(30);
    // Beside the stake, clear of it: the left and right of the panel's top.
    c.canvas.text("DOUBLE", Box{c.box.left() + 130, c.box.top() + 50, 200, 40}, title);
    c.canvas.text("OR NOTHING", Box{c.box.right() - 130, c.box.top() + 50, 200, 40}, title);
  }
  const CallHints& at = upright ? kUprightHints : kWideHints;
  const TextStyle hint = text_style::caption(upright ? 24 : 22, rgb(0xffffff, 0.85f));
  const auto part = [&c](const Box& f) { return c.box.part(f.cx, f.cy, f.w, f.h); };
  c.canvas.text("ACE TO SEVEN", part(at.small), hint);
  c.canvas.text("SEVEN TO KING", part(at.big), hint);
  c.canvas.text("A SEVEN WINS BOTH", part(at.seven), hint);
}

void stake(LookContext& c) {
  const TextStyle caption = text_style::caption(std::max(18.f, least_text(c.canvas.arrangement())), rgb(0xffd75e));
  look::draw_art(c, "display", [&](Raster& r) {
    const float s = c.canvas.art_scale();
    paint_panel(r, rgb(0x05070c, 0.92f), rgb(0x10161f, 0.92f), 12 * s, 3 * s);
  });
  c.canvas.text("AT STAKE", Box{c.box.left() + 70, c.box.cy, 110, 30}, caption);
  const TextStyle style = text_style::label(c.box.h * 0.62f);
  look::text(c, c.element.text, style);
}

void shuffle(LookContext& c) {
  // A fan of face-down cards that riffles from picture to picture.
  const int f = c.element.frame();
  const float card_h = c.box.h * 0.8f;
  const float card_w = card_h * 5 / 7;
  for (int i = 0; i < 5; ++i) {
    const float wobble = std::sin(static_cast<float>(f + i * 3) * 0.9f);
    const float angle = (static_cast<float>(i) - 2) * 8 + wobble * 6;
    const Box b{c.box.cx + (static_cast<float>(i) - 2) * 14 + wobble * 10, c.box.cy - std::abs(wobble) * 8, card_w,
                card_h};
    c.canvas.image_rotated(look::card_picture(c, kBlueBack, card_w, card_h), b, angle);
  }
}

void right_call(LookContext& c) {
  const float turn = static_cast<float>(c.element.frame() - 1) / static_cast<float>(c.element.frames());
  c.canvas.rays(Box{c.box.cx, c.box.cy, c.box.w, c.box.h * 1.2f}, 14, turn * 50, rgb(0xfff2b0, 0.5f), true);
  const TextStyle style = text_style::heading(52);
  // Either side of the card, which stands in the middle, clear of it.
  c.canvas.text("RIGHT!", Box{c.box.left() + 15, c.box.cy, 160, 70}, style);
  c.canvas.text("\u00D7 2", Box{c.box.right() - 15, c.box.cy, 160, 70}, style);
}

void coins(LookContext& c) {
  // Coins rain down and spin.
  const int f = c.element.frame();
  for (int i = 0; i < 14; ++i) {
    const float x = c.box.left() + c.box.w * (0.06f + 0.067f * static_cast<float>(i));
    const float fall = std::fmod(static_cast<float>(f * 30 + i * 53), c.box.h);
    const float squash = std::abs(std::sin(static_cast<float>(f + i) * 0.7f));
    const Box b{x, c.box.top() + fall, 48, 48};
    c.canvas.image(look::art_sized(c, "coin:" + std::to_string(static_cast<int>(squash * 4)), 48, 48,
                                   [squash](Raster& r) { paint_coin(r, std::floor(squash * 4) / 4.f * 0.85f); }),
                   b);
  }
}

}  // namespace

void add_double_up_looks(LookBook& book) {
  book.add(table::element::kDoubleNothing, double_up_panel);
  book.add(table::element::kCollectTxt, stake);
  book.add(table::element::kCardShuffleAnimation, shuffle);
  book.add(table::element::kSmall, [](LookContext& c) { look::button(c, colours::kBlue, "SMALL"); });
  book.add(table::element::kBig, [](LookContext& c) { look::button(c, colours::kRed, "BIG"); });
  book.add(table::element::kBigSmallWin, right_call);
  book.add(table::element::kCollect, [](LookContext& c) { look::button(c, colours::kGold, "COLLECT"); });
  book.add(table::element::kCollectCoins, coins);
}

}  // namespace brightdraw::frontend
