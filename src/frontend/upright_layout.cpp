// The upright layout table (720 x 1280 design units): each screen a phone held upright shows, the
// cards across the width, the top bar in two rows of finger-sized buttons, and the bet and deal
// buttons at the bottom, under the thumb. Panels narrower than the screen stand in its middle.
#include "app/exit_dialog_names.h"
#include "bonus/daily_bonus_wheel_layout.h"
#include "bonus/free_chips_countdown.h"
#include "bonus/free_chips_countdown_layout.h"
#include "bonus/free_chips_page_layout.h"
#include "frontend/placements.h"
#include "services/game_services_layout.h"
#include "services/rate_prompt_layout.h"
#include "shell/help_page_layout.h"
#include "shell/screen_layout.h"
#include "shell/sound_switch_layout.h"
#include "shell/statistics_page.h"
#include "table/deck_colour_switch.h"
#include "table/hint_switch.h"
#include "table/ranked_holds_panel.h"
#include "table/table_layout.h"
#include "table/trainer_switch.h"

namespace brightdraw::frontend {

namespace {

using app::Screen;
using placing::Cell;

constexpr double kW = kUprightArea.width;
constexpr double kH = kUprightArea.height;
constexpr engine::Point kMiddle{kW / 2, kH / 2};

// The exit question, in the middle, its answers a finger high.
void exit_dialog(Placements& out) {
  out.push_back({app::exit_dialog::kYouWant, kMiddle, 560, 300});
  out.push_back({app::exit_dialog::kYes, {160, 226}, 200, 92});
  out.push_back({app::exit_dialog::kNo, {400, 226}, 200, 92});
}

Placements splash() { return {{app::shell::kSplashArt, kMiddle, kW, kH}}; }

Placements title() {
  return {{app::shell::kTitleArt, kMiddle, kW, kH},
          {app::shell::kLogin, {kW / 2, 1010}, 440, 120},
          {app::shell::kCloseBtn, {kW - 66, 70}, 96, 96}};
}

Placements lobby() {
  namespace shell = app::shell;
  Placements out{
      {shell::kLobbyArt, kMiddle, kW, kH},
      {shell::kBackButton1, {86, 62}, 148, 92},
      {bonus::page::kFreeChips, {604, 62}, 212, 92},
      {shell::kStarDemo, {kW / 2, 182}, 600, 90},
      // The machines one under another, each a wide cabinet with its fan of cards beside its words.
      {shell::kJacksOrBetter, {kW / 2, 412}, 680, 236},
      {shell::kJokersWild, {kW / 2, 668}, 680, 236},
      {shell::kDeucesWild, {kW / 2, 924}, 680, 236},
      {app::stats_element::kStatsButton, {196, 1162}, 272, 100},
      {app::help::kHelpLine, {524, 1162}, 272, 100},
      // The day's wheel fits the width as it is; its buttons grow to a finger's size.
      {bonus::wheel::kSpinPage, kMiddle, 620, 700},
      {bonus::wheel::kPlayButton, {310, 636}, 260, 92},
      {bonus::wheel::kRemoveButn, {588, 44}, 84, 84},
  };
  exit_dialog(out);
  return out;
}

// The bar along the top: two rows of buttons over the felt.
void top_bar(Placements& out) {
  namespace el = table::element;
  placing::row(out, 58, 88, 0, kW,
               {{el::kBackButton, 144},
                {services::leaderboard::kLeaderboardBtn, 132},
                {bonus::countdown::kTimerBox, 268},
                {app::sound_switch::kSoundYes, 92}});
  Placement sound_off = out.back();
  sound_off.element = app::sound_switch::kSoundNo;
  out.push_back(sound_off);
  out.push_back({bonus::countdown::kTimerTxt, {156, 44}, 228, 64});
  placing::row(out, 156, 88, 0, kW,
               {{el::kPayTable, 176},
                {table::hint_element::kHintSwitch, 148},
                {table::trainer_element::kTrainerSwitch, 190},
                {el::kBuyFreeChips, 144}});
  // The pointing hand under the leaderboard button; the clock's note under the clock.
  out.push_back({services::leaderboard::kHandAnimation, {240, 162}, 90, 100});
  out.push_back({bonus::kTimerMsgbox, {kW / 2, 300}, 690, 150});
  // The chips pull-down hangs under CHIPS +, its button a finger high.
  out.push_back({el::kMaskFreechips, {570, 326}, 300, 250});
  out.push_back({el::kFreeChipsBttn, {140, 170}, 220, 88});
}

// The felt: the message line, the cards across the width, the level and the settings under them.
void felt(Placements& out, Screen screen) {
  namespace el = table::element;
  out.push_back({el::kComments, {kW / 2, 240}, 700, 52});
  out.push_back({el::kYouWin, {kW / 2, 240}, 600, 260});
  placing::card_slots(out, screen,
                      {.xs = {76, 218, 360, 502, 644},
                       .card = {{0, 398}, 132, 192},
                       .held = {{66, 170}, 120, 38},
                       .hint = {{90, 22}, 80, 36},
                       .best = {{66, 134}, 104, 36}});
  out.push_back({el::kWinningStar, {kW / 2, 398}, 690, 250});
  const engine::Point stars[] = {{36, 36}, {654, 36}, {345, 14}, {36, 214}, {654, 214}};
  for (int i = 1; i <= 5; ++i) out.push_back({el::starmove(i), stars[i - 1], 64, 64});
  out.push_back({el::kLevelBar, {290, 594}, 520, 28});
  out.push_back({el::kLevelTxt, {632, 594}, 150, 44});
  placing::row(out, 668, 88, 0, kW, {{table::kFourColourSwitch, 250}, {table::holds_element::kHoldsButton, 180}});
}

// The rail at the bottom: the balance, the run's winnings and their statistics, the bet, and the
// deal under the thumb. (The statistics button stands in the rail, since the pay table, open over
// the felt, is drawn under it.)
void rail(Placements& out) {
  namespace el = table::element;
  out.push_back({el::kScoreTxt, {138, 806}, 256, 96});
  out.push_back({el::kConsBlinkWin, {138, 806}, 276, 110});
  out.push_back({el::kCoinPlus, {292, 806}, 56, 56});
  out.push_back({el::kWinningEarnedTxt, {440, 806}, 228, 96});
  out.push_back({app::stats_element::kStatsButton, {636, 806}, 136, 96});
  out.push_back({el::kBetMinus, {118, 940}, 200, 112});
  out.push_back({el::kBetTxt, {kW / 2, 940}, 200, 100});
  out.push_back({el::kBetPlus, {602, 940}, 200, 112});
  out.push_back({el::kDoubleUp, {128, 1150}, 216, 150});
  out.push_back({el::kDeal, {476, 1150}, 448, 150});
  out.push_back({el::kDealAgain, {476, 1052}, 300, 44});
}

// The panels over the table, each within the width.
void panels(Placements& out, Screen screen) {
  namespace el = table::element;
  namespace tel = table::trainer_element;
  // The pay table over the felt, the bet and deal buttons free below it.
  out.push_back({el::kPayTableInfo, {kW / 2, 482}, 704, 572});
  out.push_back({el::kClosingPay, {652, 46}, 88, 88});
  out.push_back({table::hint_element::kPayReturnTxt, {352, 546}, 480, 40});
  placing::pay_grid(out, screen,
                    {.first_x = 314,
                     .step = 86,
                     .width = 84,
                     .top = 86,
                     .height = 438,
                     .rows_top = 116,
                     .rows_height = 404,
                     .rows_x = 352,
                     .rows_width = 680});
  // The double-up from top to bottom: the stake, the card, the two calls, Collect.
  out.push_back({el::kDoubleNothing, {kW / 2, 620}, 700, 880});
  out.push_back({el::kCollectTxt, {350, 136}, 420, 72});
  out.push_back({el::kCardShuffleAnimation, {350, 380}, 260, 300});
  out.push_back({el::kShufflingCard, {350, 380}, 200, 290});
  out.push_back({el::kSmall, {180, 620}, 280, 112});
  out.push_back({el::kBig, {520, 620}, 280, 112});
  out.push_back({el::kBigSmallWin, {350, 380}, 540, 320});
  out.push_back({el::kCollect, {350, 820}, 340, 92});
  out.push_back({el::kCollectCoins, {350, 420}, 640, 440});
  // The trainer's warning under the cards, its answers side by side.
  out.push_back({tel::kTrainerPanel, {kW / 2, 744}, 700, 372});
  for (const auto& [name, y] :
       {std::pair{tel::kTrainerHeld, 86.0}, {tel::kTrainerBest, 140.0}, {tel::kTrainerCost, 194.0}})
    out.push_back({name, {350, y}, 660, 50});
  out.push_back({tel::kDrawAnyway, {180, 296}, 300, 92});
  out.push_back({tel::kChangeHold, {520, 296}, 300, 92});
  // The rating and the countdown's claim in the middle.
  out.push_back({services::rating::kApprate, {kW / 2, 560}, 600, 400});
  out.push_back({services::rating::kRateCancel, {160, 336}, 220, 92});
  out.push_back({services::rating::kRated, {440, 336}, 220, 92});
  out.push_back({bonus::countdown::kTimerFreechips, {kW / 2, 560}, 520, 340});
  out.push_back({bonus::countdown::kClaim, {260, 276}, 220, 92});
  exit_dialog(out);
}

Placements table_screen(Screen screen) {
  Placements out{{std::string(table::machine_of(screen).background), kMiddle, kW, kH}};
  top_bar(out);
  felt(out, screen);
  rail(out);
  panels(out, screen);
  return out;
}

}  // namespace

Placements upright_placements(Screen screen) {
  switch (screen) {
    case Screen::Splash:
      return splash();
    case Screen::Title:
      return title();
    case Screen::Lobby:
      return lobby();
    case Screen::JacksOrBetter:
    case Screen::JokersWild:
    case Screen::DeucesWild:
      return table_screen(screen);
  }
  return {};
}

}  // namespace brightdraw::frontend
