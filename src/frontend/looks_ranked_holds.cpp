// Looks of the trainer's list of holds: a titled panel, and each row as the deal's five cards in
// small, the held ones bright and the others faint, with the hold's expected payout beside them;
// the player's own hold on a gold band.
#include <array>
#include <string>

#include "frontend/looks.h"
#include "frontend/text_styles.h"
#include "table/ranked_holds_panel.h"

namespace brightdraw::frontend {

namespace {

// The face a card slot of the table shows, or 0 when the table has no such slot.
int slot_face(LookContext& c, int slot) {
  // The deuces table names its slots card_11 to card_15, the others card_1 to card_5.
  for (const std::string& name : {"card_" + std::to_string(slot + 1), "card_1" + std::to_string(slot + 1)}) {
    if (const engine::Element* e = c.stage.find(name)) return e->frame();
  }
  return 0;
}

// A card as the list shows it: rank and suit in the suit's ink ("10\u2665"), the joker as "JKR".
std::string card_label(int face) {
  if (face == kJokerFace) return "JKR";
  static constexpr std::array<const char*, 4> kSuitSigns{"\u2660", "\u2665", "\u2663", "\u2666"};
  return rank_label(face) + kSuitSigns[static_cast<std::size_t>(suit_of(face))];
}

void hold_row(LookContext& c) {
  const std::string& text = c.element.text;  // "HH---  EV 1.54"
  if (text.size() < 5) return;
  const bool chosen = c.element.frame() == table::kHoldRowChosen;
  if (chosen) c.canvas.fill(c.box.inset(2), rgb(0xffd75e, 0.35f));
  // Each card a white tile wide enough for "10" and its suit, so a row reads at a glance at this
  // height; the cards the hold throws away fade into the panel.
  const float tile_h = c.box.h - 6;
  const float tile_w = tile_h * 1.9f;
  for (int s = 0; s < 5; ++s) {
    const int face = slot_face(c, s);
    if (face < 1 || face > kJokerFace) continue;
    const bool held = text[static_cast<std::size_t>(s)] == 'H';
    const float alpha = held ? 1 : 0.28f;
    const Box tile{c.box.left() + 30 + tile_w / 2 + static_cast<float>(s) * (tile_w + 8), c.box.cy, tile_w, tile_h};
    c.canvas.fill(tile, rgb(0xf7f3ea, alpha));
    const Rgba ink = face == kJokerFace ? rgb(0x7b2fbf) : suit_ink(suit_of(face), c.deck);
    c.canvas.text(card_label(face), tile, text_style::plain(tile_h * 0.7f, with_alpha(ink, alpha)));
  }
  const float cards_right = c.box.left() + 30 + 5 * (tile_w + 8);
  if (chosen) {
    const Box tag{cards_right + 110, c.box.cy, 180, c.box.h};
    c.canvas.text("YOUR HOLD", tag, text_style::caption(c.box.h * 0.5f, rgb(0xffd75e)));
  }
  // The value right-aligned short of the row's end (clear of the close button over the first row),
  // so the figures of all rows line up.
  const Box value{c.box.right() - 200, c.box.cy, 220, c.box.h};
  c.canvas.text(text.substr(5), value, text_style::caption(c.box.h * 0.6f, rgb(0xf2f2f2), Align::Right));
}

}  // namespace

void add_ranked_holds_looks(LookBook& book) {
  namespace hel = table::holds_element;
  book.add(hel::kHoldsPanel, [](LookContext& c) { look::panel(c, "ALL HOLDS"); });
  book.add(hel::kHoldsClose, [](LookContext& c) { look::button(c, colours::kRed, "\u2715", true); });
  // The list and its anchor only carry the rows.
  book.add(hel::kHoldsList, [](LookContext&) {});
  book.add(hel::kHoldsAnchor, [](LookContext&) {});
  for (int n = 1; n <= rules::kHoldCount; ++n) book.add(hel::row(n), hold_row);
}

}  // namespace brightdraw::frontend
