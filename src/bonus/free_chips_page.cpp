// The page's layout table in design coordinates (children centred relative to their parent's
// top-left) and the shared claim steps.
#include "bonus/free_chips_page.h"

#include "app/chip_credit.h"
#include "app/game_context.h"
#include "engine/stage.h"

namespace brightdraw::bonus {

using engine::Point;

namespace {

struct Placement {
  const char* parent;
  const char* name;
  Point centre;
  double width;
  double height;
  int frames = 1;
  bool hidden = false;
  bool ignores_touches = false;
};

// Page 960 x 600 at the centre of the screen. Three offer tiles side by side; each reward panel pops
// up over its own tile (the share-limit message over the share tile), so two rewards can be claimed
// side by side and the close and log-out buttons stay free.
constexpr Placement kPage[] = {
    {"", "get_freechips_page", {640, 360}, 960, 600, 1, true},
    {"get_freechips_page", "get_freechips_close", {905, 55}, 80, 80},
    {"get_freechips_page", "shareGame", {180, 300}, 250, 230},
    {"get_freechips_page", "invaiting", {480, 300}, 250, 230},
    {"get_freechips_page", "v4vc_button", {780, 300}, 250, 230},
    {"get_freechips_page", "fbDisconnect", {130, 535}, 200, 70, 1, true},
    {"get_freechips_page", "logout_temp", {130, 480}, 200, 36, 1, true, true},
    {"get_freechips_page", "faceboookshare_freechips", {180, 300}, 290, 290, 1, true},
    {"faceboookshare_freechips", "coins_for_claim_for_share", {145, 110}, 240, 150, 2, true, true},
    {"faceboookshare_freechips", "claim_1", {145, 245}, 200, 60},
    {"get_freechips_page", "no_faceboookshare_freechips", {180, 300}, 290, 290, 1, true},
    {"no_faceboookshare_freechips", "ok_agree", {145, 245}, 200, 60},
    {"get_freechips_page", "faceboookinvite_freechips", {480, 300}, 290, 290, 1, true},
    {"faceboookinvite_freechips", "reward_txt", {145, 60}, 240, 60, 1, false, true},
    {"faceboookinvite_freechips", "coins_for_claim_for_invite", {145, 140}, 240, 100, 2, true, true},
    {"faceboookinvite_freechips", "claim_2", {145, 245}, 200, 60},
    {"get_freechips_page", "video_freechips", {780, 300}, 290, 290, 1, true},
    {"video_freechips", "coins_for_claim_for_video", {145, 110}, 240, 150, 2, true, true},
    {"video_freechips", "claim_6", {145, 245}, 200, 60},
};

}  // namespace

void build_free_chips_page(app::Stages& stages) {
  stages.of(app::Screen::Lobby).add("", "free_chips", Point{1170, 60}, 180, 80);
  for (app::Screen s : kFreeChipsPageScreens) {
    engine::Stage& stage = stages.of(s);
    for (const Placement& p : kPage) {
      engine::Element& e = stage.add(p.parent, p.name, p.centre, p.width, p.height, p.frames);
      e.visible = !p.hidden;
      e.ignores_touches = p.ignores_touches;
    }
    // The page is the player's focus while it shows: nothing under it takes touches.
    stage.get("get_freechips_page").modal = true;
  }
}

engine::Stage* page_stage(app::GameContext& game) {
  for (app::Screen s : kFreeChipsPageScreens) {
    if (game.screen() == s) return &game.current_stage();
  }
  return nullptr;
}

void coins_at_rest(engine::Element& coins) {
  coins.hold(1);
  coins.visible = false;
}

void coins_shown(engine::Element& coins) {
  coins.hold(2);
  coins.visible = true;
}

void credit_reward(app::GameContext& game, std::int64_t chips) {
  app::credit_chips(game, chips);
  if (game.table_showing()) game.run.coins_blink_win_var = 1;
}

}  // namespace brightdraw::bonus
