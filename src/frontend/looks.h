// How each element looks, chosen by its name: a look draws one element into its box. Looks are
// registered per group of screens (shell, table, panels of later features) in their own files;
// an element without a look is drawn as a labelled panel, button or text so it stays usable.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/screen.h"
#include "engine/event_loop.h"
#include "engine/stage.h"
#include "frontend/art_cache.h"
#include "frontend/canvas.h"
#include "frontend/card_art.h"
#include "frontend/look_reads.h"
#include "frontend/panel_art.h"
#include "rules/machine_rules.h"

namespace brightdraw::frontend {

struct LookContext {
  Canvas& canvas;
  ArtCache& art;
  TextRenderer& text;
  StageView stage;  // looking up other elements is noted (see look_reads.h)
  const engine::Element& element;
  app::Screen screen;
  Box box;            // where the element stands now, every scale applied
  float scale_x = 1;  // the element's scale times its parents'
  float scale_y = 1;
  GameTime now;          // game time, for idle shimmer; reading it marks the picture as moving with time
  bool pressed = false;  // the pointer is down on this element
  // Set by a look whose picture moves with time rather than with the element's pictures (a coin
  // shower on a held picture), so the loop draws again soon instead of sleeping.
  bool animating = false;
  DeckColours deck = DeckColours::Two;  // the colours card faces are painted in
};

using Look = std::function<void(LookContext&)>;

// What differs between the front-ends that share the looks.
struct LookOptions {
  // The help page lists the keyboard's keys along its foot and the first hand's prompt names the
  // keys that hold: a front-end played with a keyboard (the desktop) says so; a touch-first one
  // (the page) leaves them out.
  bool keyboard_keys = false;
};

class LookBook {
 public:
  // A look for one element name.
  void add(const std::string& name, Look look);
  // A look for `prefix` followed by digits only (card_1, win_10, starmove_3).
  void add_numbered(const std::string& prefix, Look look);

  // The look of `name`, or null.
  [[nodiscard]] const Look* find(const std::string& name) const;

 private:
  std::map<std::string, Look> exact_;
  std::map<std::string, Look> numbered_;
};

// Every look of the game. Each group lives in its own file.
LookBook make_look_book(const LookOptions& options);
void add_shell_looks(LookBook& book);
void add_card_looks(LookBook& book);
void add_table_looks(LookBook& book, const LookOptions& options);
void add_pay_table_looks(LookBook& book);
void add_double_up_looks(LookBook& book);
void add_help_looks(LookBook& book, const LookOptions& options);
void add_bonus_looks(LookBook& book);
void add_social_looks(LookBook& book);
void add_services_looks(LookBook& book);
void add_hint_looks(LookBook& book);
void add_trainer_looks(LookBook& book);
void add_ranked_holds_looks(LookBook& book);

// Shared drawing steps for the looks.
namespace look {

// Art for the element at its unscaled size (so flips and pop-ups do not repaint), drawn into its box.
SDL_Texture* art(LookContext& c, const std::string& key, const ArtCache::Painter& paint);
SDL_Texture* art_sized(LookContext& c, const std::string& key, float design_w, float design_h,
                       const ArtCache::Painter& paint);
void draw_art(LookContext& c, const std::string& key, const ArtCache::Painter& paint, float alpha = 1);

// A glossy button with a label; dimmed while the button has no handler (disarmed).
void button(LookContext& c, const ButtonColours& colours, const std::string& label, bool round = false);
// A gold-framed panel with an optional title along its top.
void panel(LookContext& c, const std::string& title);
// The element's text (or `text`) in its box.
void text(LookContext& c, const std::string& text, TextStyle style);
// A dark display box with a small caption over the value (balance, bet, ...).
void display(LookContext& c, const std::string& caption, const std::string& value, Rgba value_colour);
// The same anywhere, for what the front-end draws over the stage.
void display_at(Canvas& canvas, ArtCache& art, const Box& box, const std::string& caption, const std::string& value,
                Rgba value_colour);
// The element has a tap or touch-down handler.
bool armed(const engine::Element& e);
// "free_chips_bttn" -> "FREE CHIPS BTTN".
std::string label_of(const std::string& name);
// The fallback: panel, button, text or a faint labelled box.
void unknown(LookContext& c);
// The rules of the table on `screen` (Jacks or Better off the tables).
rules::GameVariant variant_of(app::Screen screen);
// The picture of card face `face` (1 to 58) at a design size, 5:7 cards, in the deck's colours,
// with the WILD mark when `wild`.
SDL_Texture* card_picture(LookContext& c, int face, float design_w, float design_h, bool wild = false);
// Whether face `face` is wild on the machine `variant` and so carries the WILD mark (the joker's
// picture has it always).
bool wild_on(rules::GameVariant variant, int face);

}  // namespace look

}  // namespace brightdraw::frontend
