// Looks of the splash, the title, the lobby with its three machines, and the exit dialog.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/exit_dialog_names.h"
#include "frontend/card_art.h"
#include "frontend/looks.h"
#include "frontend/text_styles.h"
#include "shell/screen_layout.h"

namespace brightdraw::frontend {

namespace {

struct MachineLook {
  const char* element;
  rules::GameVariant variant;
  const char* title;
  const char* line;
  ButtonColours colours;
  std::array<int, 5> fan;  // card faces shown on the cabinet, wild as on the machine
};

// Faces: spade block 1-13, heart 14-26, club 27-39, diamond 40-52; 58 the Deuces Wild back.
const std::array<MachineLook, 3> kMachines{{
    {"jacks_or_better",
     rules::GameVariant::JacksOrBetter,
     "JACKS OR BETTER",
     "A PAIR OF JACKS PAYS",
     colours::kRed,
     {11, 24, 37, 50, 1}},
    {"jokers_wild",
     rules::GameVariant::JokersWild,
     "JOKERS WILD",
     "THE JOKER IS WILD",
     colours::kPurple,
     {53, 13, 26, 39, 53}},
    {"deuces_wild",
     rules::GameVariant::DeucesWild,
     "DEUCES WILD",
     "ALL TWOS ARE WILD",
     colours::kBlue,
     {58, 2, 15, 28, 41}},
}};

void logo(LookContext& c, Box at, float size) {
  TextStyle style = text_style::engraved(size, rgb(0x3a2204));
  c.canvas.text("BRIGHTDRAW", Box{at.cx + size * 0.05f, at.cy + size * 0.06f, at.w, at.h}, style);
  style.colour = rgb(0xffd75e);
  c.canvas.text("BRIGHTDRAW", at, style);
  const TextStyle sub = text_style::raised_caption(size * 0.34f);
  c.canvas.text("V I D E O   P O K E R", Box{at.cx, at.cy + size * 0.8f, at.w, size * 0.5f}, sub);
}

// A fan of cards, turned about a point below the fan.
void fan(LookContext& c, const std::array<int, 5>& faces, Vec2 centre, float card_h, float spread_degrees,
         rules::GameVariant variant = rules::GameVariant::JacksOrBetter) {
  const float card_w = card_h * 5 / 7;
  for (size_t i = 0; i < faces.size(); ++i) {
    const float t = static_cast<float>(i) - 2;
    const float angle = t * spread_degrees;
    const float rad = angle * 3.14159265f / 180.f;
    const float reach = card_h * 0.9f;
    const Box box{centre.x + std::sin(rad) * reach, centre.y - std::cos(rad) * reach + reach, card_w, card_h};
    c.canvas.image_rotated(look::card_picture(c, faces[i], card_w, card_h, look::wild_on(variant, faces[i])), box,
                           angle);
  }
}

// `detail` 1 paints the felt at full size (the fast path to draw on every renderer, for screens that
// animate); the still splash and title take a half-size picture, which is quicker to paint at start.
void backdrop(LookContext& c, const char* key, Rgba centre, Rgba edge, float detail = 1) {
  c.canvas.image(
      look::art_sized(c, key, c.box.w * detail, c.box.h * detail, [&](Raster& r) { paint_felt(r, centre, edge); }),
      c.box);
}

// Where the splash and the title put their pictures and words, wide and upright.
struct OpeningPlaces {
  Box rays;
  Vec2 fan;
  float fan_card;
  Box logo;
  Box line;    // the splash's line under its logo
  Vec2 chips;  // the title's left stack of chips (the right one mirrors it)
};
constexpr OpeningPlaces kWideSplash{{640, 300, 1100, 900}, {640, 250},          230,
                                    {640, 560, 1000, 110}, {640, 680, 600, 30}, {}};
constexpr OpeningPlaces kUprightSplash{{360, 560, 700, 1000}, {360, 520},           230,
                                       {360, 820, 680, 110},  {360, 1180, 600, 36}, {}};
constexpr OpeningPlaces kWideTitle{{640, 300, 1100, 900}, {640, 335}, 200, {640, 110, 1100, 120}, {}, {170, 430}};
constexpr OpeningPlaces kUprightTitle{{360, 520, 700, 1000}, {360, 600}, 220, {360, 250, 680, 120}, {}, {110, 860}};

bool upright(const LookContext& c) { return c.canvas.arrangement() == Arrangement::Upright; }

void splash(LookContext& c) {
  const OpeningPlaces& at = upright(c) ? kUprightSplash : kWideSplash;
  backdrop(c, "felt:splash", rgb(0x7a0f1c), rgb(0x12020a), 0.5f);
  c.canvas.rays(at.rays, 18, 0, rgb(0xffd75e, 0.3f), false);
  fan(c, {1, 13, 12, 11, 10}, at.fan, at.fan_card, 15);
  logo(c, at.logo, 96);
  const TextStyle style = text_style::plain(std::max(20.f, least_text(c.canvas.arrangement())), rgb(0xffffff, 0.7f));
  c.canvas.text("shuffling the deck...", at.line, style);
}

void title(LookContext& c) {
  const OpeningPlaces& at = upright(c) ? kUprightTitle : kWideTitle;
  backdrop(c, "felt:title", rgb(0x1f8a4c), rgb(0x03200f), 0.5f);
  // The art is 1280 x 600 from the top; the rest of the screen gets the same felt behind it.
  c.canvas.rays(at.rays, 24, 4, rgb(0xfff2b0, 0.22f), false);
  logo(c, at.logo, 110);
  fan(c, {40, 52, 51, 50, 49}, at.fan, at.fan_card, 15);
  const float chip = 90;
  const float right = c.box.right() - (at.chips.x - c.box.left());
  const Rgba bodies[3] = {rgb(0xc8102e), rgb(0x1d4fd1), rgb(0x111111)};
  for (int i = 0; i < 3; ++i) {
    const Rgba body = bodies[i];
    SDL_Texture* t = look::art_sized(c, "chip:" + std::to_string(i), chip, chip,
                                     [&](Raster& r) { paint_chip(r, body, rgb(0xffffff)); });
    c.canvas.image(t,
                   Box{at.chips.x + static_cast<float>(i) * 40, at.chips.y - static_cast<float>(i) * 14, chip, chip});
    c.canvas.image(t, Box{right - static_cast<float>(i) * 40, at.chips.y - static_cast<float>(i) * 14, chip, chip});
  }
}

void lobby(LookContext& c) {
  backdrop(c, "felt:lobby", rgb(0x5c1026), rgb(0x0c0208));
  const TextStyle style = text_style::heading(30);
  if (upright(c)) {
    // The top bar holds the buttons alone; the sparkle stands below it.
    c.canvas.fill(Box{360, 62, 720, 124}, rgb(0x000000, 0.35f));
    c.canvas.fill(Box{360, 125, 720, 3}, rgb(0xd9a93a));
    c.canvas.text("CHOOSE YOUR MACHINE", Box{360, 258, 700, 40}, style);
    return;
  }
  c.canvas.fill(Box{640, 60, 1280, 120}, rgb(0x000000, 0.35f));
  c.canvas.fill(Box{640, 121, 1280, 3}, rgb(0xd9a93a));
  // In the gap between the top bar's sparkle and the machines' tops (y 180).
  c.canvas.text("CHOOSE YOUR MACHINE", Box{640, 156, 700, 36}, style);
}

// Where a cabinet puts its name, fan, lines and PLAY: one above another on a tall cabinet, the fan
// beside the words on a wide one.
struct CabinetPlaces {
  float name_x, name_y, name_w, name_h;
  float fan_x, fan_y, fan_card;  // fractions of the cabinet (the card's of its height)
  float lines_x, line_y, second_y, lines_w, lines_h;
  float play_x, play_y, play_w, play_h;
};
constexpr CabinetPlaces kTallCabinet{0.5f, 0.12f, 0.86f, 0.14f, 0.5f, 0.33f, 0.3f, 0.5f,
                                     0.7f, 0.78f, 0.86f, 0.1f,  0.5f, 0.9f,  0.6f, 0.13f};
constexpr CabinetPlaces kWideCabinet{0.64f, 0.17f, 0.66f, 0.2f,  0.19f, 0.22f, 0.62f, 0.64f,
                                     0.41f, 0.56f, 0.66f, 0.13f, 0.64f, 0.8f,  0.4f,  0.24f};

void machine(LookContext& c, const MachineLook& m) {
  const bool live = look::armed(c.element);
  const float s = c.canvas.art_scale();
  Box box = c.box;
  if (c.pressed && live) box = box.inset(4);
  const ButtonColours col = m.colours;
  const CabinetPlaces& at = c.element.width > c.element.height ? kWideCabinet : kTallCabinet;
  c.canvas.image(look::art(c, std::string("cabinet:") + m.element,
                           [&](Raster& r) { paint_panel(r, col.top, col.bottom, 28 * s, 9 * s); }),
                 box, live ? 1.f : 0.6f);
  const TextStyle name = text_style::heading(34, rgb(0xffe58a));
  c.canvas.text(m.title, box.part(at.name_x, at.name_y, at.name_w, at.name_h), name);
  fan(c, m.fan, {box.left() + box.w * at.fan_x, box.top() + box.h * at.fan_y}, box.h * at.fan_card, 10, m.variant);
  const TextStyle line = text_style::raised_caption(std::max(22.f, least_text(c.canvas.arrangement()) + 2));
  c.canvas.text(m.line, box.part(at.lines_x, at.line_y, at.lines_w, at.lines_h), line);
  c.canvas.text("TOP PRIZE 4000", box.part(at.lines_x, at.second_y, at.lines_w, at.lines_h), line);
  const Box play = box.part(at.play_x, at.play_y, at.play_w, at.play_h);
  c.canvas.image(look::art_sized(c, "button:play", 200, 52, [](Raster& r) { paint_button(r, colours::kGold); }), play);
  const TextStyle label = text_style::plain(28, rgb(0x4a2a00));
  c.canvas.text("PLAY", play, label);
}

void star_demo(LookContext& c) {
  // Twenty pictures: a sparkle that turns and breathes either side of the heading. The heading
  // stands in the top bar, clear of its gold edge, and the sparkles clear of the heading.
  const float t = static_cast<float>(c.element.frame() - 1) / 20.f;
  const float pulse = 0.85f + 0.15f * std::sin(t * 6.2831853f);
  const Box heading{c.box.cx, c.box.cy - 16, c.box.w - 60, 44};
  const float star_size = c.box.h * 0.8f * pulse;
  for (int side = -1; side <= 1; side += 2) {
    const Box star{heading.cx + static_cast<float>(side) * (heading.w / 2 + 34), heading.cy, star_size, star_size};
    c.canvas.image(
        look::art_sized(c, "star:gold", 60, 60, [](Raster& r) { paint_star(r, rgb(0xfff6c0), rgb(0xd4961c)); }), star);
  }
  const TextStyle style =
      text_style::heading(38, mix(rgb(0xffd75e), rgb(0xffffff), 0.5f + 0.5f * std::sin(t * 6.2831853f)));
  c.canvas.text("BRIGHTDRAW CASINO", heading, style);
}

void exit_dialog(LookContext& c) {
  look::panel(c, "LEAVING SO SOON?");
  const TextStyle style = text_style::plain(28);
  c.canvas.text("Do you want to quit the game?", c.box.part(0.5f, 0.42f, 0.9f, 0.2f), style);
}

}  // namespace

void add_shell_looks(LookBook& book) {
  book.add(app::shell::kSplashArt, splash);
  book.add(app::shell::kTitleArt, [](LookContext& c) {
    // The title art covers the top; the felt goes on under the sign-in button too.
    LookContext full = c;
    full.box = c.canvas.whole();
    title(full);
  });
  book.add(app::shell::kLogin, [](LookContext& c) { look::button(c, colours::kGold, "SIGN IN & PLAY"); });
  book.add(app::shell::kCloseBtn, [](LookContext& c) { look::button(c, colours::kRed, "\u2715", true); });
  book.add(app::shell::kLobbyArt, lobby);
  for (const MachineLook& m : kMachines) {
    book.add(m.element, [&m](LookContext& c) { machine(c, m); });
  }
  book.add(app::shell::kBackButton1, [](LookContext& c) { look::button(c, colours::kGrey, "\u25C0 BACK"); });
  book.add(app::shell::kStarDemo, star_demo);
  book.add(app::exit_dialog::kYouWant, exit_dialog);
  book.add(app::exit_dialog::kYes, [](LookContext& c) { look::button(c, colours::kGreen, "YES"); });
  book.add(app::exit_dialog::kNo, [](LookContext& c) { look::button(c, colours::kRed, "NO"); });
}

}  // namespace brightdraw::frontend
