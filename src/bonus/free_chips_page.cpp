// The page's layout table in design coordinates (children centred relative to their parent's
// top-left) and the shared claim steps.
#include "bonus/free_chips_page.h"

#include "app/chip_credit.h"
#include "app/game_context.h"
#include "bonus/free_chips_page_layout.h"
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
    {"", page::kGetFreechipsPage, {640, 360}, 960, 600, 1, true},
    {page::kGetFreechipsPage, page::kGetFreechipsClose, {905, 55}, 80, 80},
    {page::kGetFreechipsPage, page::kShareGame, {180, 300}, 250, 230},
    {page::kGetFreechipsPage, page::kInvaiting, {480, 300}, 250, 230},
    {page::kGetFreechipsPage, page::kV4vcButton, {780, 300}, 250, 230},
    {page::kGetFreechipsPage, page::kFbDisconnect, {130, 535}, 200, 70, 1, true},
    {page::kGetFreechipsPage, page::kLogoutTemp, {130, 480}, 200, 36, 1, true, true},
    {page::kGetFreechipsPage, page::kFaceboookshareFreechips, {180, 300}, 290, 290, 1, true},
    {page::kFaceboookshareFreechips, page::kCoinsForClaimForShare, {145, 110}, 240, 150, 2, true, true},
    {page::kFaceboookshareFreechips, page::kClaim1, {145, 245}, 200, 60},
    {page::kGetFreechipsPage, page::kNoFaceboookshareFreechips, {180, 300}, 290, 290, 1, true},
    {page::kNoFaceboookshareFreechips, page::kOkAgree, {145, 245}, 200, 60},
    {page::kGetFreechipsPage, page::kFaceboookinviteFreechips, {480, 300}, 290, 290, 1, true},
    {page::kFaceboookinviteFreechips, page::kRewardTxt, {145, 60}, 240, 60, 1, false, true},
    {page::kFaceboookinviteFreechips, page::kCoinsForClaimForInvite, {145, 140}, 240, 100, 2, true, true},
    {page::kFaceboookinviteFreechips, page::kClaim2, {145, 245}, 200, 60},
    {page::kGetFreechipsPage, page::kVideoFreechips, {780, 300}, 290, 290, 1, true},
    {page::kVideoFreechips, page::kCoinsForClaimForVideo, {145, 110}, 240, 150, 2, true, true},
    {page::kVideoFreechips, page::kClaim6, {145, 245}, 200, 60},
};

}  // namespace

void build_free_chips_page(app::Stages& stages) {
  stages.of(app::Screen::Lobby).add("", page::kFreeChips, Point{1170, 60}, 180, 80);
  for (app::Screen s : kFreeChipsPageScreens) {
    engine::Stage& stage = stages.of(s);
    for (const Placement& p : kPage) {
      engine::Element& e = stage.add(p.parent, p.name, p.centre, p.width, p.height, p.frames);
      e.visible = !p.hidden;
      e.ignores_touches = p.ignores_touches;
    }
    // The page is the player's focus while it shows: nothing under it takes touches.
    stage.get(page::kGetFreechipsPage).modal = true;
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
