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

void hold_row(LookContext& c) {
  const std::string& text = c.element.text;  // "HH---  EV 1.54"
  if (text.size() < 5) return;
  if (c.element.frame() == table::kHoldRowChosen) c.canvas.fill(c.box.inset(2), rgb(0xffd75e, 0.35f));
  const float card_h = c.box.h - 4;
  const float card_w = card_h * 5 / 7;
  for (int s = 0; s < 5; ++s) {
    const int face = slot_face(c, s);
    if (face == 0) continue;
    const Box at{c.box.left() + 60 + static_cast<float>(s) * (card_w + 10), c.box.cy, card_w, card_h};
    c.canvas.image(look::card_picture(c, face, card_w, card_h), at,
                   text[static_cast<std::size_t>(s)] == 'H' ? 1 : 0.3f);
  }
  const Box value{c.box.left() + 300, c.box.cy, 400, c.box.h};
  c.canvas.text(text.substr(5), value, text_style::caption(c.box.h * 0.6f, rgb(0xf2f2f2), Align::Left));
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
