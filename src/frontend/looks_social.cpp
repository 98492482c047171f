// Looks of the free-chips page (lobby and tables): the page, its three offer tiles (share, invite,
// video), the log-out button, the reward panels with their claim buttons and coin heaps, and the
// notice that the day's share rewards are used up.
#include <cmath>
#include <string>
#include <vector>

#include "bonus/free_chips_page_layout.h"
#include "frontend/card_art.h"
#include "frontend/coin_effects.h"
#include "frontend/looks.h"
#include "frontend/text_styles.h"

namespace brightdraw::frontend {

namespace {

// Draws the elements of the free-chips page from signed-distance shapes and text, and registers
// each drawing under its element's name through add_social_looks, the one entry point. A look gets
// a LookContext, paints its background, then places texts and icons in design units multiplied by
// the element's current scale, so the parts keep their proportions while a panel grows. The icon
// painters work in fractions of the raster's width instead. The looks keep no state of their own:
// whether a reward has been claimed is read at each draw from the frame of its coin heap on the
// stage, and frame 2 is the threshold wherever that is tested.
const ButtonColours kFacebook{rgb(0x5b7fe0), rgb(0x203c8c)};
const ButtonColours kVideo{rgb(0xf08a3c), rgb(0x8c2a0c)};

// The element's own scale, for the parts drawn at fixed design sizes inside a popping panel.
float scale_of(const LookContext& c) { return c.box.h / static_cast<float>(std::max(1.0, c.element.height)); }

// A panel painted over the element's box; `at` places a box given in design units from the panel's
// top-left corner, scaled as the panel is.
struct PlacedPanel {
  // Held by reference, so a PlacedPanel must not outlive the look call that made it.
  const LookContext& c;
  float k;  // screen units per design unit
  // x and y give the centre of the box, not its corner, because Box is built from its centre. With
  // k at 0.5, at(145, 24, 260, 30) is a box of 130 by 15 centred 72.5 right of and 12 below the
  // panel's corner.
  [[nodiscard]] Box at(float x, float y, float w, float h) const {
    return Box{c.box.left() + x * k, c.box.top() + y * k, w * k, h * k};
  }
};

// Two scales meet here: radius and rim are multiplied by the art scale because the painter works
// on the raster, while the returned panel carries the element's scale for what is drawn over it.
PlacedPanel draw_panel(LookContext& c, const char* art_key, Rgba top, Rgba bottom, float radius, float rim) {
  const float s = c.canvas.art_scale();
  look::draw_art(c, art_key, [&](Raster& r) { paint_panel(r, top, bottom, radius * s, rim * s); });
  return {c, scale_of(c)};
}

// ---- icons, painted over a square raster ----

void paint_facebook_badge(Raster& r, TextRenderer& text) {
  // Width stands for height as well throughout the icon painters, so the raster has to be square.
  const float w = static_cast<float>(r.width());
  const Vec2 m{w / 2, w / 2};
  r.fill([&](Vec2 p) { return sdf::round_box(p, m, {w / 2 - 1, w / 2 - 1}, w * 0.22f); }, solid(rgb(0xffffff)));
  // The blue face is the same square drawn smaller over the white one, which leaves the white as a
  // rim: at a width of 84 the half sizes are 41 and 36.12, a rim of nearly 5.
  r.fill(
      [&](Vec2 p) {
        return sdf::round_box(p, m, {w / 2 - w * 0.07f, w / 2 - w * 0.07f}, w * 0.17f);
      },
      vertical(rgb(0x4f74d9), rgb(0x1f3f91), 0, w));
  paint_text_centred(r, text, Face::SansBold, static_cast<int>(w * 0.78f), "f", w * 0.56f, w * 0.56f, rgb(0xffffff));
}

void paint_share_arrow(Raster& r) {
  const float w = static_cast<float>(r.width());
  const float line = w * 0.09f;
  // A curved arrow leaving a tray: "pass it on".
  r.fill(
      [&](Vec2 p) {
        const float tray =
            sdf::stroke(sdf::round_box(p, {w * 0.45f, w * 0.68f}, {w * 0.32f, w * 0.2f}, w * 0.06f), line / 2);
        // Distances are negative inside a shape and y grows downwards, so this term keeps what
        // lies below 0.55w. The outline runs from 0.48w to 0.88w, so the cut takes off its top
        // edge and leaves the tray open.
        return sdf::intersect(tray, w * 0.55f - p.y);  // the tray's lower part only
      },
      solid(rgb(0xffffff)));
  r.fill(
      [&](Vec2 p) {
        // The shaft ends close to the middle of the head's back edge, (0.61w, 0.31w), so the two
        // join without a gap. Moving either one means moving the other.
        return sdf::segment(p, {w * 0.42f, w * 0.6f}, {w * 0.62f, w * 0.3f}, line / 2);
      },
      solid(rgb(0xffffff)));
  const std::vector<Vec2> head{{w * 0.52f, w * 0.14f}, {w * 0.86f, w * 0.2f}, {w * 0.7f, w * 0.48f}};
  r.fill([&](Vec2 p) { return sdf::polygon(p, head); }, solid(rgb(0xffffff)));
}

void paint_friends(Raster& r) {
  const float w = static_cast<float>(r.width());
  // Positions are relative to `at` in multiples of size: the head spans 0.85 above to 0.25 above,
  // and the rounded body is cut off flat at 0.55 below.
  auto person = [&](Vec2 at, float size, Rgba colour) {
    r.fill([&](Vec2 p) { return sdf::circle(p, {at.x, at.y - size * 0.55f}, size * 0.3f); }, solid(colour));
    r.fill(
        [&](Vec2 p) {
          return sdf::intersect(
              sdf::round_box(p, {at.x, at.y + size * 0.35f}, {size * 0.48f, size * 0.38f}, size * 0.3f),
              p.y - (at.y + size * 0.55f));
        },
        solid(colour));
  };
  // The paler figure goes first so that the larger white one overlaps it and reads as standing in
  // front.
  person({w * 0.34f, w * 0.5f}, w * 0.44f, rgb(0xc8d6ff));
  person({w * 0.6f, w * 0.56f}, w * 0.52f, rgb(0xffffff));
  const float line = w * 0.06f;
  const Vec2 plus{w * 0.84f, w * 0.24f};
  // The green disc overlaps the front figure's head, so it has to be painted after both people.
  // Its right edge reaches 0.99w, which leaves hardly any room to enlarge it.
  r.fill([&](Vec2 p) { return sdf::circle(p, plus, w * 0.15f); }, solid(rgb(0x2fbf52)));
  r.fill(
      [&](Vec2 p) {
        return sdf::unite(sdf::segment(p, {plus.x - w * 0.08f, plus.y}, {plus.x + w * 0.08f, plus.y}, line / 2),
                          sdf::segment(p, {plus.x, plus.y - w * 0.08f}, {plus.x, plus.y + w * 0.08f}, line / 2));
      },
      solid(rgb(0xffffff)));
}

void paint_play(Raster& r) {
  const float w = static_cast<float>(r.width());
  const Vec2 m{w / 2, w / 2};
  r.fill([&](Vec2 p) { return sdf::circle(p, m, w / 2 - 1); }, solid(rgb(0xffffff)));
  r.fill([&](Vec2 p) { return sdf::circle(p, m, w / 2 - w * 0.08f); }, vertical(rgb(0xff9d4a), rgb(0xc2410c), 0, w));
  const std::vector<Vec2> tri{{w * 0.4f, w * 0.28f}, {w * 0.74f, w * 0.5f}, {w * 0.4f, w * 0.72f}};
  // Subtracting from the distance grows the triangle by 0.02w on every side and rounds its
  // corners.
  r.fill([&](Vec2 p) { return sdf::polygon(p, tri) - w * 0.02f; }, solid(rgb(0xffffff)));
}

// ---- the page ----

void page(LookContext& c) {
  const PlacedPanel panel = draw_panel(c, "panel:freechips_page", rgb(0x123a5c, 0.98f), rgb(0x061523, 0.98f), 30, 9);
  const float k = panel.k;
  // Coins either side of the title.
  for (float x : {290.f, 670.f}) look::coin(c, panel.at(x, 55, 44, 44), 0);
  const TextStyle title = text_style::heading(46 * k);
  c.canvas.text("FREE CHIPS", panel.at(480, 55, 340, 60), title);
  const TextStyle sub = text_style::body(22 * k, rgb(0xffffff, 0.85f));
  c.canvas.text("Three ways to fill up your balance", panel.at(480, 112, 700, 30), sub);
  const TextStyle note = text_style::caption(19 * k, rgb(0xbcd4ff), Align::Left);
  // These amounts are plain text, repeated in the tile constants, the reward panels and the share
  // notice; a changed reward has to be changed in each of them.
  const char* lines[] = {"SHARE: 30 chips a share, up to 20 shares a day",
                         "INVITE: 1000 chips for each invited friend who starts playing",
                         "VIDEO: 75 chips for every video watched to the end"};
  // The box is 570 wide around 615, so the left-aligned rows start at 330; their centres are at
  // 475, 505 and 535.
  for (int i = 0; i < 3; ++i) c.canvas.text(lines[i], panel.at(615, 475 + 30 * static_cast<float>(i), 570, 28), note);
}

// The icon name does double duty: it picks the picture and completes the key of the tile's
// background. The colours pointer is dereferenced unchecked, so it must not be null.
struct Tile {
  const char* icon;
  const char* title;
  const char* reward;
  const ButtonColours* colours;
};

void tile(LookContext& c, const Tile& t) {
  const float s = c.canvas.art_scale();
  const float k = scale_of(c);
  Box box = c.box;
  // k was taken from the full box, so a press shrinks the tile and shifts its contents with it,
  // while the icon and the lettering keep their size.
  if (c.pressed) box = box.inset(4 * k);
  const ButtonColours col = *t.colours;
  c.canvas.image(look::art(c, std::string("tile:") + t.icon,
                           [&](Raster& r) { paint_panel(r, col.top, col.bottom, 22 * s, 6 * s); }),
                 box);
  // The gloss of a button over the tile's upper part.
  c.canvas.fill(Box{box.cx, box.top() + box.h * 0.2f, box.w * 0.86f, box.h * 0.22f}, rgb(0xffffff, 0.08f));
  const float icon = 84 * k;
  const Box icon_box{box.cx, box.top() + 72 * k, icon, icon};
  const std::string which = t.icon;
  // The two share pictures are each 67.2 units wide with centres 54 apart, so they overlap by
  // about 13 and the arrow, drawn second, lies on top. An icon name that is neither "share" nor
  // "invite" gets the play picture.
  if (which == "share") {
    c.canvas.image(look::art_sized(c, "icon:facebook", 84, 84, [&](Raster& r) { paint_facebook_badge(r, c.text); }),
                   Box{icon_box.cx - 24 * k, icon_box.cy, icon * 0.8f, icon * 0.8f});
    c.canvas.image(look::art_sized(c, "icon:share", 84, 84, paint_share_arrow),
                   Box{icon_box.cx + 30 * k, icon_box.cy, icon * 0.8f, icon * 0.8f});
  } else if (which == "invite") {
    c.canvas.image(look::art_sized(c, "icon:friends", 84, 84, paint_friends), icon_box);
  } else {
    c.canvas.image(look::art_sized(c, "icon:play", 84, 84, paint_play), icon_box);
  }
  const TextStyle title = text_style::label(26 * k);
  c.canvas.text(t.title, Box{box.cx, box.top() + 142 * k, box.w * 0.9f, 34 * k}, title);
  // The reward on a gold pill.
  const Box pill{box.cx, box.top() + 190 * k, box.w * 0.8f, 40 * k};
  c.canvas.image(look::art_sized(c, "pill:gold", 200, 40, [](Raster& r) { paint_button(r, colours::kGold); }), pill);
  const TextStyle reward = text_style::caption(24 * k, rgb(0x4a2a00));
  c.canvas.text(t.reward, pill.inset(6 * k), reward);
}

// A reward panel over its tile: gold-framed green, its title on top and the chips in the middle
// until the claim shows the coins there. The invite panel's number is its own text field at the
// top, so its title goes under the number instead.
struct RewardText {
  // The strings must not be null, since the amount's first character is read directly. `coins` is
  // looked up on the stage by name and has to match the heap's element.
  const char* title;
  const char* amount;  // empty when a text field shows it
  const char* unit;
  const char* coins;  // the coin heap shown after the claim
};

void reward_panel(LookContext& c, const RewardText& t) {
  // The rays reach 1.4 times the box and are drawn first, so the panel covers their middle and
  // they show round its edges.
  c.canvas.rays(Box{c.box.cx, c.box.cy, c.box.w * 1.4f, c.box.h * 1.4f}, 14, 0, rgb(0xffe27d, 0.35f), false);
  const PlacedPanel panel = draw_panel(c, "panel:reward", rgb(0x1c8c3e, 0.98f), rgb(0x06381a, 0.98f), 24, 7);
  const float k = panel.k;
  const engine::Element* heap = c.stage.find(t.coins);
  // A heap that is not found, is hidden or is still on frame 1 counts as unclaimed. The heap's own
  // look starts drawing at the same frame, so the texts give way just as the coins appear.
  const bool claimed = heap && heap->visible && heap->frame() >= 2;
  const bool own_amount = *t.amount != '\0';
  const TextStyle title = text_style::label(22 * k, rgb(0xffd75e));
  if (claimed) {
    c.canvas.text("CHIPS ADDED!", panel.at(145, 24, 260, 30), title);
    return;
  }
  // With an amount such as "30" the rows stand at 24, 105 and 165; without one the title drops to
  // 112 and the unit rises to 152, leaving the top free.
  c.canvas.text(t.title, panel.at(145, own_amount ? 24 : 112, 260, 30), title);
  const TextStyle big = text_style::heading(76 * k, rgb(0xffffff));
  if (own_amount) c.canvas.text(t.amount, panel.at(145, 105, 250, 90), big);
  const TextStyle small = text_style::raised_caption(28 * k, rgb(0xffe27d));
  c.canvas.text(t.unit, panel.at(145, own_amount ? 165 : 152, 260, 36), small);
}

void share_limit(LookContext& c) {
  const PlacedPanel panel = draw_panel(c, "panel:notice", rgb(0x5a2330, 0.98f), rgb(0x220a10, 0.98f), 24, 7);
  const float k = panel.k;
  // A calendar leaf: come back tomorrow.
  c.canvas.image(look::art_sized(c, "icon:calendar", 64, 64,
                                 [&](Raster& r) {
                                   const float w = static_cast<float>(r.width());
                                   r.fill(
                                       [&](Vec2 p) {
                                         return sdf::round_box(p, {w / 2, w * 0.55f}, {w * 0.44f, w * 0.4f}, w * 0.1f);
                                       },
                                       solid(rgb(0xffffff)));
                                   r.fill(
                                       [&](Vec2 p) {
                                         // The red header is the leaf's own shape cut at 0.36w, so
                                         // its upper corners match the white leaf beneath, which
                                         // begins at 0.15w.
                                         return sdf::intersect(
                                             sdf::round_box(p, {w / 2, w * 0.55f}, {w * 0.44f, w * 0.4f}, w * 0.1f),
                                             p.y - w * 0.36f);
                                       },
                                       solid(rgb(0xd2141e)));
                                   paint_text_centred(r, c.text, Face::SansBold, static_cast<int>(w * 0.42f), "20",
                                                      w / 2, w * 0.68f, rgb(0x222222));
                                 }),
                 panel.at(145, 62, 64, 64));
  TextStyle line = text_style::plain(21 * k);
  const char* lines[] = {"You have had today's", "20 share rewards.", "Come back tomorrow!"};
  for (int i = 0; i < 3; ++i) {
    // The style is shared by the rows, so the gold is set only at the last one; set earlier, it
    // would colour the rows after it too.
    if (i == 2) line.colour = rgb(0xffd75e);
    c.canvas.text(lines[i], panel.at(145, 125 + 28 * static_cast<float>(i), 260, 28), line);
  }
}

void logged_in_label(LookContext& c) {
  const float k = scale_of(c);
  c.canvas.fill(Box{c.box.left() + 14 * k, c.box.cy, 10 * k, 10 * k}, rgb(0x35d46a));
  const TextStyle style = text_style::caption(18 * k, rgb(0xbcd4ff));
  // The text box starts 22 units from the left and the dot ends at 19, so they stay 3 apart.
  c.canvas.text("Connected to Facebook", Box{c.box.cx + 10 * k, c.box.cy, c.box.w - 24 * k, c.box.h}, style);
}

void lobby_button(LookContext& c) {
  look::button(c, colours::kGreen, "FREE CHIPS");
  // A coin peeking over the button's corner.
  const float size = c.box.h * 0.62f;
  // The coin is centred on the button's left edge, so half of it hangs outside the box. It comes
  // after the button to lie on top.
  look::coin(c, Box{c.box.left(), c.box.top() + size * 0.1f, size, size}, 0);
}

const Tile kShare{"share", "SHARE", "+30 CHIPS", &kFacebook};
const Tile kInvite{"invite", "INVITE FRIENDS", "+1000 PER FRIEND", &kFacebook};
const Tile kWatch{"video", "WATCH A VIDEO", "+75 CHIPS", &kVideo};

}  // namespace

// The lambdas capture nothing and read what changes from the context they are given, so the book
// can hold them without depending on any local of this function.
void add_social_looks(LookBook& book) {
  book.add(bonus::page::kFreeChips, lobby_button);
  book.add(bonus::page::kGetFreechipsPage, page);
  book.add(bonus::page::kGetFreechipsClose, [](LookContext& c) { look::button(c, colours::kRed, "\u2715", true); });
  book.add(bonus::page::kShareGame, [](LookContext& c) { tile(c, kShare); });
  book.add(bonus::page::kInvaiting, [](LookContext& c) { tile(c, kInvite); });
  book.add(bonus::page::kV4vcButton, [](LookContext& c) { tile(c, kWatch); });
  book.add(bonus::page::kFbDisconnect, [](LookContext& c) { look::button(c, colours::kGrey, "LOG OUT"); });
  book.add(bonus::page::kLogoutTemp, logged_in_label);
  book.add(bonus::page::kFaceboookshareFreechips, [](LookContext& c) {
    reward_panel(c, {"THANKS FOR SHARING!", "30", "CHIPS", "coins_for_claim_for_share"});
  });
  book.add(bonus::page::kFaceboookinviteFreechips, [](LookContext& c) {
    reward_panel(c, {"FRIENDS JOINED!", "", "\u00D7 1000 CHIPS", "coins_for_claim_for_invite"});
  });
  book.add(bonus::page::kRewardTxt, [](LookContext& c) {
    const engine::Element* heap = c.stage.find(bonus::page::kCoinsForClaimForInvite);
    // The invite number is an element of its own, which reward_panel cannot leave out, so the
    // claimed test is repeated here; without it the number would stay up after the claim.
    if (heap && heap->visible && heap->frame() >= 2) return;
    const TextStyle big = text_style::heading(c.box.h * 1.0f, rgb(0xffffff));
    look::text(c, c.element.text, big);
  });
  book.add(bonus::page::kVideoFreechips, [](LookContext& c) {
    reward_panel(c, {"VIDEO WATCHED!", "75", "CHIPS", "coins_for_claim_for_video"});
  });
  book.add(bonus::page::kNoFaceboookshareFreechips, share_limit);
  for (const char* claim : {bonus::page::kClaim1, bonus::page::kClaim2, bonus::page::kClaim6}) {
    book.add(claim, [](LookContext& c) { look::button(c, colours::kGreen, "CLAIM"); });
  }
  book.add(bonus::page::kOkAgree, [](LookContext& c) { look::button(c, colours::kGold, "OK"); });
  for (const char* heap : {bonus::page::kCoinsForClaimForShare, bonus::page::kCoinsForClaimForInvite,
                           bonus::page::kCoinsForClaimForVideo}) {
    book.add(heap, [](LookContext& c) {
      // Frame 1 draws nothing, which keeps the heap unseen until the claim moves it on. The
      // running time is passed along, divided by 1000.
      if (c.element.frame() >= 2) look::coin_heap(c, static_cast<float>(c.now) / 1000.f);
    });
  }
}

}  // namespace brightdraw::frontend
