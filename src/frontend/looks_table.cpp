// Looks of the table screens: felt and rail, buttons, displays, the message line, the hold marker,
// the winning star, the you-win panel, the level bar, the balance blink and the chips pull-down.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "frontend/card_art.h"
#include "frontend/looks.h"
#include "frontend/text_styles.h"
#include "shell/sound_switch_layout.h"
#include "table/table_layout.h"

namespace brightdraw::frontend {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

struct TableLook {
  const char* background;
  const char* title;
  Rgba felt_centre;
  Rgba felt_edge;
};

const TableLook kTables[] = {
    {"bg_image", "JACKS OR BETTER", rgb(0x1f8f4e), rgb(0x042a13)},
    {"bg_image_1", "JOKERS WILD", rgb(0x6d2a9c), rgb(0x1a0630)},
    {"bg_image_2", "DEUCES WILD", rgb(0x1f5fb0), rgb(0x051a3d)},
};

// Where the table's background puts its bars and its printing, and where the felt's prompts stand.
struct FeltPlaces {
  Box top_bar, top_edge, rail, rail_edge;
  Box title;       // the machine's name printed on the felt below the cards
  Box prompt;      // the deal button's tag over it
  Box win_banner;  // the you-win banner over the message line, above the cards
};
constexpr FeltPlaces kWideFelt{{640, 50, 1280, 100}, {640, 101, 1280, 2}, {640, 640, 1280, 180}, {640, 551, 1280, 3},
                               {640, 474, 900, 36},  {640, 474, 760, 40}, {640, 128, 1000, 56}};
// Upright: a top bar of two rows, the rail from under the level bar and the settings to the bottom.
constexpr FeltPlaces kUprightFelt{{360, 102, 720, 204}, {360, 205, 720, 2},  {360, 1006, 720, 548}, {360, 731, 720, 3},
                                  {360, 530, 700, 36},  {360, 530, 700, 44}, {360, 240, 704, 64}};
const FeltPlaces& felt_places(const LookContext& c) {
  return c.canvas.arrangement() == Arrangement::Upright ? kUprightFelt : kWideFelt;
}

void background(LookContext& c, const TableLook& t) {
  const FeltPlaces& at = felt_places(c);
  c.canvas.image(
      look::art(c, std::string("felt:") + t.background, [&](Raster& r) { paint_felt(r, t.felt_centre, t.felt_edge); }),
      c.box);
  // The top bar and the player's rail at the bottom.
  c.canvas.fill(at.top_bar, rgb(0x000000, 0.35f));
  c.canvas.fill(at.top_edge, rgb(0xd9a93a, 0.9f));
  c.canvas.image(look::art_sized(c, "rail", at.rail.w, at.rail.h,
                                 [](Raster& r) {
                                   const float h = static_cast<float>(r.height());
                                   r.fill([](Vec2) { return -1.f; }, vertical(rgb(0x3a1f0e), rgb(0x120803), 0, h));
                                 }),
                 at.rail);
  c.canvas.fill(at.rail_edge, rgb(0xe8b94a));
  const TextStyle title = text_style::heading(30, rgb(0xffd75e, 0.8f));
  c.canvas.text(std::string(t.title) + "  \u2022  TOP PRIZE 4000", at.title, title);
}

// A double-up lost after a win leaves the you-win panel up with an amount of "0": that is a loss
// to the player, so it is drawn as one.
bool win_taken_back(const LookContext& c) {
  const engine::Element* panel = c.stage.find(table::element::kYouWin);
  return panel && panel->shown() && c.stage.get(table::element::kWinningText).text == "0";
}

void message_line(LookContext& c) {
  // The hand's congratulations no longer hold once its win is lost.
  if (c.element.text.empty() || win_taken_back(c)) return;
  c.canvas.image(look::art(c, "message",
                           [&](Raster& r) {
                             const float h = static_cast<float>(r.height());
                             const Vec2 centre{static_cast<float>(r.width()) / 2, h / 2};
                             r.fill(
                                 [&](Vec2 p) {
                                   return sdf::round_box(p, centre, {centre.x - 1, centre.y - 1}, h / 2 - 1);
                                 },
                                 solid(rgb(0x000000, 0.55f)));
                           }),
                 c.box);
  const TextStyle style = text_style::label(c.box.h * 0.58f, rgb(0xffe27d));
  c.canvas.text(c.element.text, c.box.inset(c.box.h * 0.2f), style);
}

void hold_marker(LookContext& c) {
  c.canvas.image(look::art(c, "hold", [&](Raster& r) { paint_hold_marker(r, c.text); }), c.box);
}

void winning_star(LookContext& c) {
  // Gold glints running round the cards on an ellipse; small pictures, cheap on any renderer.
  if (win_taken_back(c)) return;
  const float turn = static_cast<float>(c.element.frame() - 1) / static_cast<float>(c.element.frames());
  SDL_Texture* glint =
      look::art_sized(c, "star:glint", 40, 40, [](Raster& r) { paint_star(r, rgb(0xffffff), rgb(0xffc83a)); });
  constexpr int kGlints = 18;
  for (int i = 0; i < kGlints; ++i) {
    const float a = (turn + static_cast<float>(i) / kGlints) * kTurn;
    const float pulse = 0.55f + 0.45f * std::abs(std::sin(a * 3));
    const float size = 34 * pulse;
    c.canvas.image(glint,
                   Box{c.box.cx + std::cos(a) * c.box.w * 0.52f, c.box.cy + std::sin(a) * c.box.h * 0.5f, size, size});
  }
}

void little_star(LookContext& c) {
  if (win_taken_back(c)) return;
  const float phase = static_cast<float>(c.element.frame() - 1) / static_cast<float>(c.element.frames());
  const float pulse = 0.6f + 0.4f * std::sin(phase * kTurn);
  const Box b{c.box.cx, c.box.cy, c.box.w * pulse, c.box.h * pulse};
  c.canvas.image(
      look::art_sized(c, "star:gold", 60, 60, [](Raster& r) { paint_star(r, rgb(0xfff6c0), rgb(0xd4961c)); }), b);
}

// The you-win panel stands as a banner over the message line, above the cards, so the final hand
// stays readable while it shows. Its texts sit side by side in it.
Box banner_slot(const LookContext& c, float fx, float fw) {
  return felt_places(c).win_banner.part(fx, 0.5f, fw, 0.86f);
}

void you_win(LookContext& c) {
  // Pictures 1 to 6 open the banner; at 6 it stands with its texts. Each step of the opening has
  // pictures of its own size, so that none is scaled as it is drawn.
  const bool lost = win_taken_back(c);
  const float k = static_cast<float>(std::clamp(c.element.frame(), 1, 6));
  const float open = 0.55f + 0.09f * (k - 1);
  const Box& banner = felt_places(c).win_banner;
  const float w = std::round(banner.w * open);
  const float h = std::round(banner.h * open);
  const Box b{banner.cx, banner.cy, w, h};
  // The glow belongs to the opening; the banner then stands without it.
  if (k < 6 && !lost) {
    const float gw = std::round(w * 1.2f);
    const float gh = std::round(h * 2.2f);
    SDL_Texture* glow = look::art_sized(c, "glow:youwin", gw, gh, [](Raster& r) {
      paint_glow(r, rgb(0xffd75e, 0.9f));
      r.fade(0.6f);
    });
    c.canvas.image(glow, Box{b.cx, b.cy, gw, gh});
  }
  const float s = c.canvas.art_scale() * open;
  const Rgba top = lost ? rgb(0x3b434c, 0.97f) : rgb(0xa3121c, 0.97f);
  const Rgba bottom = lost ? rgb(0x161a1f, 0.97f) : rgb(0x3d0508, 0.97f);
  c.canvas.image(look::art_sized(c, lost ? "panel:nowin" : "panel:youwin", w, h,
                                 [&](Raster& r) { paint_panel(r, top, bottom, 24 * s, 6 * s); }),
                 b);
}

void winner(LookContext& c) {
  const bool lost = win_taken_back(c);
  const TextStyle style = text_style::heading(40, lost ? rgb(0xc9d0d8) : rgb(0xffd75e));
  c.canvas.text(lost ? "NO WIN" : "YOU WIN!", banner_slot(c, 0.17f, 0.3f), style);
}

void winner_kind(LookContext& c) {
  const TextStyle style = text_style::label(30, win_taken_back(c) ? rgb(0x9aa3ad) : rgb(0xffffff));
  c.canvas.text(c.element.text, banner_slot(c, 0.56f, 0.44f), style);
}

void win_amount(LookContext& c) {
  const TextStyle style = text_style::label(38, win_taken_back(c) ? rgb(0x9aa3ad) : rgb(0xffe27d));
  c.canvas.text(c.element.text, banner_slot(c, 0.89f, 0.18f), style);
}

void level_bar(LookContext& c) {
  const float fill = std::clamp(static_cast<float>(c.element.frame()) / 100.f, 0.f, 1.f);
  const float s = c.canvas.art_scale();
  c.canvas.image(
      look::art(c, "level:trough",
                [&](Raster& r) {
                  const float h = static_cast<float>(r.height());
                  const Vec2 centre{static_cast<float>(r.width()) / 2, h / 2};
                  r.fill(
                      [&](Vec2 p) {
                        return sdf::round_box(p, centre, {centre.x - 0.5f, centre.y - 0.5f}, h / 2 - 0.5f);
                      },
                      solid(rgb(0xd9a93a)));
                  r.fill(
                      [&](Vec2 p) {
                        return sdf::round_box(p, centre, {centre.x - 2 * s, centre.y - 2 * s}, h / 2 - 2 * s);
                      },
                      vertical(rgb(0x05070c), rgb(0x1c2430), 0, h));
                }),
      c.box);
  if (fill > 0.005f) {
    const Box inner = c.box.inset(3);
    const Box bar{inner.left() + inner.w * fill / 2, inner.cy, inner.w * fill, inner.h};
    c.canvas.image(look::art(c, "level:fill",
                             [&](Raster& r) {
                               const float h = static_cast<float>(r.height());
                               r.fill([](Vec2) { return -1.f; }, [&](Vec2 p) { return gold_shade(p.y, 0, h); });
                             }),
                   bar);
  }
  for (int k = 1; k < 10; ++k) {
    c.canvas.fill(Box{c.box.left() + c.box.w * static_cast<float>(k) / 10, c.box.cy, 2, c.box.h * 0.6f},
                  rgb(0x000000, 0.45f));
  }
}

void level_text(LookContext& c) {
  c.canvas.image(
      look::art_sized(c, "star:gold", 60, 60, [](Raster& r) { paint_star(r, rgb(0xfff6c0), rgb(0xd4961c)); }),
      Box{c.box.left() + c.box.h * 0.5f, c.box.cy, c.box.h * 0.95f, c.box.h * 0.95f});
  const TextStyle style = text_style::label(c.box.h * 0.6f);
  c.canvas.text("LEVEL " + c.element.text, Box{c.box.cx + c.box.h * 0.45f, c.box.cy, c.box.w - c.box.h, c.box.h},
                style);
}

void balance_blink(LookContext& c) {
  const int f = c.element.frame();
  if (f >= c.element.frames()) return;  // the last picture is the resting state
  const float on = f % 2 == 1 ? 0.85f : 0.3f;
  const float gw = static_cast<float>(c.element.width) * 1.2f;
  const float gh = static_cast<float>(c.element.height) * 1.6f;
  SDL_Texture* glow = look::art_sized(c, "glow:blink", gw, gh, [](Raster& r) { paint_glow(r, rgb(0xffd75e, 0.9f)); });
  SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_ADD);
  c.canvas.image(glow, Box{c.box.cx, c.box.cy, gw, gh}, on);
  SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_BLEND);
}

void low_balance_hint(LookContext& c) {
  const int f = c.element.frame();
  const bool still = f == 1 || f >= c.element.frames();
  const float bounce = still ? 0 : std::abs(std::sin(static_cast<float>(f) * 0.8f)) * 10;
  const Box coin{c.box.cx, c.box.cy - bounce, c.box.w, c.box.h};
  c.canvas.image(look::art_sized(c, "coin", 64, 64, [](Raster& r) { paint_coin(r, 0); }), coin);
  const TextStyle plus = text_style::plain(c.box.h * 0.7f, rgb(0x6b3f00));
  c.canvas.text("+", coin, plus);
}

void sound_switch(LookContext& c, bool on) {
  look::button(c, on ? colours::kGreen : colours::kGrey, "", true);
  // A loudspeaker, with waves when on and a cross when off.
  const float s = c.canvas.art_scale();
  SDL_Texture* icon = look::art(c, on ? "speaker:on" : "speaker:off", [&](Raster& r) {
    const float w = static_cast<float>(r.width());
    const float h = static_cast<float>(r.height());
    const std::vector<Vec2> body{{w * 0.22f, h * 0.4f}, {w * 0.34f, h * 0.4f}, {w * 0.5f, h * 0.25f},
                                 {w * 0.5f, h * 0.75f}, {w * 0.34f, h * 0.6f}, {w * 0.22f, h * 0.6f}};
    r.fill([&](Vec2 p) { return sdf::polygon(p, body); }, solid(rgb(0xffffff)));
    const Vec2 centre{w * 0.5f, h * 0.5f};
    const float line = std::max(1.f, 2.2f * s);
    if (on) {
      for (float radius : {w * 0.13f, w * 0.23f}) {
        r.fill(
            [&](Vec2 p) { return sdf::intersect(sdf::stroke(sdf::circle(p, centre, radius), line), w * 0.53f - p.x); },
            solid(rgb(0xffffff)));
      }
    } else {
      r.fill(
          [&](Vec2 p) {
            return sdf::segment(p, {w * 0.58f, h * 0.38f}, {w * 0.78f, h * 0.62f}, line);
          },
          solid(rgb(0xffffff)));
      r.fill(
          [&](Vec2 p) {
            return sdf::segment(p, {w * 0.58f, h * 0.62f}, {w * 0.78f, h * 0.38f}, line);
          },
          solid(rgb(0xffffff)));
    }
  });
  c.canvas.image(icon, c.box, look::armed(c.element) ? 1.f : 0.6f);
}

void chips_pull_down(LookContext& c) {
  // The title below the CHIPS+ button, which the open pull-down hangs under.
  look::panel(c, "");
  const TextStyle title = text_style::label(26, rgb(0xffd75e));
  c.canvas.text("FREE CHIPS", Box{c.box.cx, c.box.top() + 42, c.box.w * 0.8f, 32}, title);
  const Rgba bodies[3] = {rgb(0xc8102e), rgb(0x1d4fd1), rgb(0x1b9e3a)};
  for (int i = 0; i < 3; ++i) {
    const Rgba body = bodies[i];
    c.canvas.image(look::art_sized(c, "chip:" + std::to_string(i + 3), 60, 60,
                                   [&](Raster& r) { paint_chip(r, body, rgb(0xffffff)); }),
                   Box{c.box.cx - 60 + static_cast<float>(i) * 60, c.box.top() + 86, 46, 46});
  }
}

// A dark rounded tag for a short prompt.
void dark_tag(LookContext& c, const std::string& key, const Box& tag, float alpha) {
  c.canvas.image(look::art_sized(c, key, tag.w, tag.h,
                                 [alpha](Raster& r) {
                                   const float h = static_cast<float>(r.height());
                                   const Vec2 centre{static_cast<float>(r.width()) / 2, h / 2};
                                   r.fill(
                                       [&](Vec2 p) {
                                         return sdf::round_box(p, centre, {centre.x - 1, centre.y - 1}, h / 2 - 1);
                                       },
                                       solid(rgb(0x000000, alpha)));
                                 }),
                 tag);
}

void deal_again(LookContext& c) {
  // In the rail between its gold edge and the deal button, not across the edge.
  const Box tag{c.box.cx, c.box.cy + 9, c.box.w * 0.9f, 30};
  dark_tag(c, "prompt", tag, 0.6f);
  const TextStyle style = text_style::plain(tag.h * 0.7f, rgb(0xffe27d));
  c.canvas.text("DEAL AGAIN", tag, style);
}

// Whether the dealt cards take touches: the hand waits for its holds and the draw.
bool cards_to_hold(const LookContext& c) {
  for (const char* slot : {"card_1", "card_11"}) {
    if (const engine::Element* card = c.stage.find(slot); card && card->shown()) return look::armed(*card);
  }
  return false;
}

// The pay-table row the dealt hand already makes (0: none), while it is face up and waits.
int row_on_the_deal(const LookContext& c) {
  std::vector<int> faces;
  for (const char* first : {"card_1", "card_11"}) {
    const std::string stem = std::string(first).substr(0, std::string(first).size() - 1);
    for (int i = 1; i <= 5; ++i) {
      const engine::Element* card = c.stage.find(stem + std::to_string(i));
      if (!card) break;
      faces.push_back(card->frame());
    }
    if (faces.size() == 5) break;
    faces.clear();
  }
  const rules::MachineRules& machine = rules::machine_rules(look::variant_of(c.screen));
  if (faces.size() != 5 ||
      !std::all_of(faces.begin(), faces.end(), [&](int f) { return rules::in_deck(machine, f); })) {
    return 0;
  }
  rules::CardModArr ranks = rules::make_card_mod_arr(machine, faces);
  return machine.evaluate(faces, ranks.span());
}

// A level reached: the popup over the bar grows in over its first pictures, overshoots and
// settles, stands, and fades over its last ones (the table hides it after the last).
void level_up(LookContext& c) {
  constexpr int kGrow = 5;
  constexpr int kSettle = 3;
  constexpr int kFade = 20;
  const int f = c.element.frame();
  float scale = 1;
  if (f <= kGrow)
    scale = 0.5f + 0.7f * static_cast<float>(f) / kGrow;
  else if (f <= kGrow + kSettle)
    scale = 1.2f - 0.2f * static_cast<float>(f - kGrow) / kSettle;
  const float alpha = std::clamp(static_cast<float>(c.element.frames() - f) / kFade, 0.f, 1.f);
  const float s = c.canvas.art_scale();
  const Box box{c.box.cx, c.box.cy, c.box.w * scale, c.box.h * scale};
  c.canvas.image(look::art(c, "level_up:plate",
                           [&](Raster& r) {
                             paint_panel(r, rgb(0xc2185b), rgb(0x5c0a2e), static_cast<float>(r.height()) / 2, 4 * s);
                           }),
                 box, alpha);
  SDL_Texture* star =
      look::art_sized(c, "star:gold", 60, 60, [](Raster& r) { paint_star(r, rgb(0xfff6c0), rgb(0xd4961c)); });
  for (const float side : {-1.f, 1.f}) {
    c.canvas.image(star, Box{box.cx + side * box.w * 0.39f, box.cy, box.h * 0.62f, box.h * 0.62f}, alpha);
  }
  TextStyle style = text_style::heading(box.h * 0.62f, rgb(0xffe27d));
  style.colour.a = alpha;
  style.shadow_colour.a *= alpha;
  c.canvas.text(c.element.text, Box{box.cx, box.cy, box.w * 0.62f, box.h}, style);
}

// The deal button says DRAW while the cards wait for their holds. Under the cards a tag names the
// win the deal already makes; on the run's first hand, without one, it tells how to hold (and,
// where there is a keyboard, which keys hold).
class DealButton {
 public:
  explicit DealButton(bool keyboard_keys) : keyboard_keys_(keyboard_keys) {}

  void operator()(LookContext& c) {
    const bool holding = cards_to_hold(c);
    if (!holding && waited_for_holds_) first_hand_over_ = true;
    waited_for_holds_ = waited_for_holds_ || holding;
    look::button(c, colours::kRed, holding ? "DRAW" : "DEAL");
    if (!holding) return;
    const int row = row_on_the_deal(c);
    if (row > 0) {
      const rules::MachineRules& machine = rules::machine_rules(look::variant_of(c.screen));
      std::string name(machine.pay_table[static_cast<std::size_t>(row - 1)].name);
      for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      tag(c, "DEALT A WINNER: " + name, rgb(0x7dff9a));
    } else if (!first_hand_over_) {
      tag(c, keyboard_keys_ ? "TAP THE CARDS TO HOLD (KEYS 1-5), THEN DRAW" : "TAP THE CARDS TO HOLD, THEN DRAW",
          rgb(0xffe27d));
    }
  }

 private:
  static void tag(LookContext& c, const std::string& text, Rgba colour) {
    // Opaque: it lies over the machine's name on the felt, which would read through a glaze.
    const Box tag = felt_places(c).prompt;
    dark_tag(c, "prompt:hold", tag, 1.0f);
    const TextStyle style = text_style::plain(22, colour);
    c.canvas.text(text, tag.inset(6), style);
  }
  bool keyboard_keys_;
  bool waited_for_holds_ = false;
  bool first_hand_over_ = false;
};

}  // namespace

void add_table_looks(LookBook& book, const LookOptions& options) {
  for (const TableLook& t : kTables) {
    book.add(t.background, [&t](LookContext& c) { background(c, t); });
  }
  book.add(table::element::kBackButton, [](LookContext& c) { look::button(c, colours::kGrey, "\u25C0 LOBBY"); });
  book.add(table::element::kPayTable, [](LookContext& c) { look::button(c, colours::kBlue, "PAY TABLE"); });
  book.add(table::element::kComments, message_line);
  for (const char* slot : {"card_1", "card_2", "card_3", "card_4", "card_5", "card_11", "card_12", "card_13", "card_14",
                           "card_15", "shuffling_card"}) {
    book.add(std::string(slot) + "_hold_visible", hold_marker);
  }
  book.add(table::element::kWinningStar, winning_star);
  book.add_numbered("starmove_", little_star);
  book.add(table::element::kYouWin, you_win);
  book.add(table::element::kWinner, winner);
  book.add(table::element::kWinnerKind, winner_kind);
  book.add(table::element::kWinningText, win_amount);
  book.add(table::element::kLevelBar, level_bar);
  book.add(table::element::kLevelTxt, level_text);
  book.add(table::element::kLevelUp, level_up);
  book.add(table::element::kScoreTxt,
           [](LookContext& c) { look::display(c, "BALANCE", c.element.text, rgb(0xffffff)); });
  book.add(table::element::kWinningEarnedTxt,
           [](LookContext& c) { look::display(c, "WON THIS RUN", c.element.text, rgb(0x7dff9a)); });
  book.add(table::element::kBetTxt, [](LookContext& c) { look::display(c, "BET", c.element.text, rgb(0xffe27d)); });
  book.add(table::element::kConsBlinkWin, balance_blink);
  book.add(table::element::kCoinPlus, low_balance_hint);
  book.add(table::element::kBetMinus, [](LookContext& c) { look::button(c, colours::kGold, "BET \u2212"); });
  book.add(table::element::kBetPlus, [](LookContext& c) { look::button(c, colours::kGold, "BET +"); });
  book.add(table::element::kDoubleUp, [](LookContext& c) { look::button(c, colours::kOrange, "DOUBLE UP"); });
  book.add(table::element::kDeal,
           [button = std::make_shared<DealButton>(options.keyboard_keys)](LookContext& c) { (*button)(c); });
  book.add(table::element::kDealAgain, deal_again);
  book.add(table::element::kMaskFreechips, [](LookContext&) {});
  book.add(table::element::kChipsButton, chips_pull_down);
  book.add(table::element::kFreeChipsBttn, [](LookContext& c) { look::button(c, colours::kGreen, "FREE CHIPS"); });
  book.add(table::element::kBuyFreeChips, [](LookContext& c) { look::button(c, colours::kGold, "CHIPS +"); });
  book.add(app::sound_switch::kSoundYes, [](LookContext& c) { sound_switch(c, true); });
  book.add(app::sound_switch::kSoundNo, [](LookContext& c) { sound_switch(c, false); });
}

}  // namespace brightdraw::frontend
