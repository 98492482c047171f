// Looks of the splash, the title, the lobby with its three machines, and the exit dialog.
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

void splash(LookContext& c) {
  backdrop(c, "felt:splash", rgb(0x7a0f1c), rgb(0x12020a), 0.5f);
  c.canvas.rays(Box{640, 300, 1100, 900}, 18, 0, rgb(0xffd75e, 0.3f), false);
  fan(c, {1, 13, 12, 11, 10}, {640, 250}, 230, 15);
  logo(c, Box{640, 560, 1000, 110}, 96);
  const TextStyle style = text_style::plain(20, rgb(0xffffff, 0.7f));
  c.canvas.text("shuffling the deck...", Box{640, 680, 600, 30}, style);
}

void title(LookContext& c) {
  backdrop(c, "felt:title", rgb(0x1f8a4c), rgb(0x03200f), 0.5f);
  // The art is 1280 x 600 from the top; the rest of the screen gets the same felt behind it.
  c.canvas.rays(Box{640, 300, 1100, 900}, 24, 4, rgb(0xfff2b0, 0.22f), false);
  logo(c, Box{640, 110, 1100, 120}, 110);
  fan(c, {40, 52, 51, 50, 49}, {640, 335}, 200, 15);
  const float chip = 90;
  const Rgba bodies[3] = {rgb(0xc8102e), rgb(0x1d4fd1), rgb(0x111111)};
  for (int i = 0; i < 3; ++i) {
    const Rgba body = bodies[i];
    SDL_Texture* t = look::art_sized(c, "chip:" + std::to_string(i), chip, chip,
                                     [&](Raster& r) { paint_chip(r, body, rgb(0xffffff)); });
    c.canvas.image(t, Box{170.f + static_cast<float>(i) * 40, 430.f - static_cast<float>(i) * 14, chip, chip});
    c.canvas.image(t, Box{1110.f - static_cast<float>(i) * 40, 430.f - static_cast<float>(i) * 14, chip, chip});
  }
}

void lobby(LookContext& c) {
  backdrop(c, "felt:lobby", rgb(0x5c1026), rgb(0x0c0208));
  c.canvas.fill(Box{640, 60, 1280, 120}, rgb(0x000000, 0.35f));
  c.canvas.fill(Box{640, 121, 1280, 3}, rgb(0xd9a93a));
  const TextStyle style = text_style::heading(30);
  // In the gap between the top bar's sparkle and the machines' tops (y 180).
  c.canvas.text("CHOOSE YOUR MACHINE", Box{640, 156, 700, 36}, style);
}

void machine(LookContext& c, const MachineLook& m) {
  const bool live = look::armed(c.element);
  const float s = c.canvas.art_scale();
  Box box = c.box;
  if (c.pressed && live) box = box.inset(4);
  const ButtonColours col = m.colours;
  c.canvas.image(look::art(c, std::string("cabinet:") + m.element,
                           [&](Raster& r) { paint_panel(r, col.top, col.bottom, 28 * s, 9 * s); }),
                 box, live ? 1.f : 0.6f);
  const TextStyle name = text_style::heading(34, rgb(0xffe58a));
  c.canvas.text(m.title, box.part(0.5f, 0.12f, 0.86f, 0.14f), name);
  fan(c, m.fan, {box.cx, box.top() + box.h * 0.33f}, box.h * 0.3f, 10, m.variant);
  const TextStyle line = text_style::raised_caption(22);
  c.canvas.text(m.line, box.part(0.5f, 0.7f, 0.86f, 0.1f), line);
  c.canvas.text("TOP PRIZE 4000", box.part(0.5f, 0.78f, 0.86f, 0.1f), line);
  const Box play = box.part(0.5f, 0.9f, 0.6f, 0.13f);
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
    full.box = Box{640, 360, 1280, 720};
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
