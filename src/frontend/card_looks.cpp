// Looks of the card slots: the face the slot's picture set shows, with a soft shadow, and the
// final hand's HELD marks. The hand's deuces on the Deuces Wild table carry the WILD mark; the
// double-up card is never wild.
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "frontend/card_art.h"
#include "frontend/looks.h"
#include "rules/card.h"
#include "table/table_layout.h"

namespace brightdraw::frontend {

SDL_Texture* look::card_picture(LookContext& c, int face, float design_w, float design_h, bool wild) {
  return look::art_sized(c, face_key("card", face, c.deck, wild), design_w, design_h,
                         [&](Raster& r) { paint_card(r, c.text, face, c.deck, wild); });
}

bool look::wild_on(rules::GameVariant variant, int face) {
  return variant == rules::GameVariant::DeucesWild && face >= 1 && face <= 52 && rules::rank_of(face) == rules::kDeuce;
}

namespace {

// A card in its slot: the face and, under it, a soft shadow offset down and to the right, painted
// together in one picture so that a turning card costs one scaled copy a frame, not two.
struct SlotPicture {
  // The picture's extent around the card's centre, in the card's units, and the shadow's box.
  float left, top, right, bottom;
  static constexpr float kShadowDx = 5;
  static constexpr float kShadowDy = 8;
  static constexpr float kShadowW = 1.06f;
  static constexpr float kShadowH = 1.04f;

  SlotPicture(float w, float h)
      : left(std::floor(std::min(-w / 2, kShadowDx - w * kShadowW / 2))),
        top(std::floor(std::min(-h / 2, kShadowDy - h * kShadowH / 2))),
        right(std::ceil(std::max(w / 2, kShadowDx + w * kShadowW / 2))),
        bottom(std::ceil(std::max(h / 2, kShadowDy + h * kShadowH / 2))) {}
};

void paint_slot(Raster& r, TextRenderer& text, int face, DeckColours deck, bool wild, float w, float h, float s) {
  const SlotPicture at(w, h);
  // The shadow: a rounded box with an edge that fades over 6% of a half-size picture's width, as
  // wide and high as the shadow's box.
  const float tw = w * 0.5f;
  const float th = h * 0.5f;
  const float soft = tw * 0.06f;
  const Vec2 centre{tw / 2, th / 2};
  const float sl = (SlotPicture::kShadowDx - w * SlotPicture::kShadowW / 2 - at.left) * s;
  const float st = (SlotPicture::kShadowDy - h * SlotPicture::kShadowH / 2 - at.top) * s;
  const float kx = tw / (w * SlotPicture::kShadowW * s);
  const float ky = th / (h * SlotPicture::kShadowH * s);
  r.fill(
      [&](Vec2 p) {
        const Vec2 q{(p.x - sl) * kx, (p.y - st) * ky};
        return sdf::round_box(q, centre, {centre.x - soft * 1.5f, centre.y - soft * 1.5f}, soft * 1.5f) / soft;
      },
      solid(rgb(0x000000, 0.5f)));
  Raster card(static_cast<int>(std::lround(w * s)), static_cast<int>(std::lround(h * s)));
  paint_card(card, text, face, deck, wild);
  r.draw(card, static_cast<int>(std::lround((-w / 2 - at.left) * s)),
         static_cast<int>(std::lround((-h / 2 - at.top) * s)));
}

void draw_card_slot(LookContext& c, bool wild) {
  const int face = c.element.frame();
  const float w = static_cast<float>(c.element.width);
  const float h = static_cast<float>(c.element.height);
  const SlotPicture at(w, h);
  const float s = c.canvas.art_scale();
  SDL_Texture* t = look::art_sized(c, face_key("slot", face, c.deck, wild), at.right - at.left, at.bottom - at.top,
                                   [&](Raster& r) { paint_slot(r, c.text, face, c.deck, wild, w, h, s); });
  // The card's box may be scaled (a card turning over); the picture scales with it.
  const float sx = c.box.w / w;
  const float sy = c.box.h / h;
  c.canvas.image(t, Box{c.box.cx + (at.left + at.right) / 2 * sx, c.box.cy + (at.top + at.bottom) / 2 * sy,
                        (at.right - at.left) * sx, (at.bottom - at.top) * sy});
}

// A slot of the hand. The game takes the HELD marks away as it draws; the final hand keeps them
// here, on the cards that were held, until the next deal turns the cards face down.
class HandSlot {
 public:
  void operator()(LookContext& c) {
    draw_card_slot(c, look::wild_on(look::variant_of(c.screen), c.element.frame()));
    const engine::Element* marker = c.stage.find(c.element.name() + "_hold_visible");
    if (!marker) return;
    bool& held = held_[&c.element];
    if (c.element.frame() >= kFirstBack) {
      held = false;
    } else if (look::armed(c.element)) {
      held = marker->visible;
    } else if (held && !marker->visible) {
      const float sx = c.box.w / static_cast<float>(c.element.width);
      const float sy = c.box.h / static_cast<float>(c.element.height);
      const float w = static_cast<float>(marker->width);
      const float h = static_cast<float>(marker->height);
      const Box at{c.box.left() + static_cast<float>(marker->x) * sx, c.box.top() + static_cast<float>(marker->y) * sy,
                   w * sx, h * sy};
      c.canvas.image(look::art_sized(c, "hold", w, h, [&](Raster& r) { paint_hold_marker(r, c.text); }), at);
    }
  }

 private:
  static constexpr int kFirstBack = 54;  // pictures 54 on are the backs
  std::unordered_map<const engine::Element*, bool> held_;
};

}  // namespace

void add_card_looks(LookBook& book) {
  book.add_numbered("card_", [slot = std::make_shared<HandSlot>()](LookContext& c) { (*slot)(c); });
  book.add(table::element::kShufflingCard, [](LookContext& c) { draw_card_slot(c, false); });
}

}  // namespace brightdraw::frontend
