// Looks of the card slots: the face the slot's picture set shows, with a soft shadow.
#include "desktop/card_art.h"
#include "desktop/looks.h"

namespace brightdraw::desktop {

// Draws a card slot in two layers, the soft shadow first and the face over it. Both pictures come
// from look::art_sized under a key, the face's key carrying its number, and add_card_looks ties
// the same drawing to the numbered card_ slots and to shuffling_card.
SDL_Texture* look::card_picture(LookContext& c, int face, float design_w, float design_h) {
  return look::art_sized(c, "card:" + std::to_string(face), design_w, design_h,
                         [&](Raster& r) { paint_card(r, c.text, face); });
}

namespace {

void shadow(LookContext& c) {
  const float w = static_cast<float>(c.element.width);
  const float h = static_cast<float>(c.element.height);
  SDL_Texture* t = look::art_sized(c, "card:shadow", w * 0.5f, h * 0.5f, [](Raster& r) {
    const Vec2 centre{static_cast<float>(r.width()) / 2, static_cast<float>(r.height()) / 2};
    const float soft = static_cast<float>(r.width()) * 0.06f;
    // The box is inset to leave room for the fade: at a raster width of 100, soft is 6 and each
    // side moves in by 9 pixels.
    r.fill([&](Vec2 p) { return sdf::round_box(p, centre, {centre.x - soft * 1.5f, centre.y - soft * 1.5f}, soft * 1.5f) / soft; },
           solid(rgb(0x000000, 0.5f)));
  });
  c.canvas.image(t, Box{c.box.cx + 5, c.box.cy + 8, c.box.w * 1.06f, c.box.h * 1.04f});
}

}  // namespace

namespace {
void draw_card_slot(LookContext& c) {
  shadow(c);
  c.canvas.image(look::card_picture(c, c.element.frame(), static_cast<float>(c.element.width),
                                    static_cast<float>(c.element.height)),
                 c.box);
}

}  // namespace

void add_card_looks(LookBook& book) {
  book.add_numbered("card_", draw_card_slot);
  book.add("shuffling_card", draw_card_slot);
}

}  // namespace brightdraw::desktop
