// The layout table of a phone held sideways: the wide layout, with every button a finger high (the
// top bar's buttons share its width) and the displays tall enough for their captions to be read.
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

// What the lobby and the tables share: the exit question, the free-chips page, the statistics.
void shared_panels(Placements& out) {
  namespace page = bonus::page;
  namespace stats = app::stats_element;
  // Each entry gives an element, its centre and its full width and height, in its parent's units.
  // Yes spans 60 to 260 and No 300 to 500, so 40 units keep a finger on one from touching the
  // other.
  out.push_back({app::exit_dialog::kYes, {160, 226}, 200, 88});
  out.push_back({app::exit_dialog::kNo, {400, 226}, 200, 88});
  out.push_back({page::kGetFreechipsClose, {905, 55}, 88, 88});
  // These four share one spot, so changing it moves them all together.
  for (const char* claim : {page::kClaim1, page::kOkAgree, page::kClaim2, page::kClaim6})
    out.push_back({claim, {145, 245}, 200, 84});
  out.push_back({page::kFbDisconnect, {130, 535}, 200, 84});
  // The widths add up to 840 of the 900 passed for the row, so together they can grow by 60 at
  // most.
  placing::row(out, 132, 84, 0, 900,
               {{stats::kStatsMachine, 380}, {stats::kStatsPeriod, 260}, {stats::kStatsView, 200}});
  out.push_back({stats::kCloseStats, {956, 48}, 88, 88});
}

Placements lobby() {
  namespace shell = app::shell;
  Placements out{
      {shell::kBackButton1, {74, 60}, 120, 88},
      {bonus::page::kFreeChips, {1170, 60}, 180, 88},
      {app::stats_element::kStatsButton, {1020, 660}, 130, 84},
      {app::help::kHelpLine, {1190, 660}, 150, 84},
      {app::help::kCloseHelp, {986, 48}, 88, 88},
      {bonus::wheel::kPlayButton, {310, 636}, 260, 92},
      {bonus::wheel::kRemoveButn, {588, 44}, 84, 84},
  };
  // Every element named in the shared list must exist on the lobby's stage as well as on the three
  // tables', since the arranger throws std::out_of_range for a missing one.
  shared_panels(out);
  return out;
}

// The tables differ only in the pay grid, the one step that is given `screen`; the other places
// are the same for all three.
Placements table_screen(Screen screen) {
  namespace el = table::element;
  namespace tel = table::trainer_element;
  Placements out;
  // The eight widths add up to 1224 of 1280, so a button can grow by more than 56 only if another
  // shrinks.
  placing::row(out, 52, 88, 0, 1280,
               {{el::kBackButton, 128},
                {el::kPayTable, 168},
                {services::leaderboard::kLeaderboardBtn, 124},
                {table::hint_element::kHintSwitch, 156},
                {bonus::countdown::kTimerBox, 236},
                {table::trainer_element::kTrainerSwitch, 184},
                {el::kBuyFreeChips, 140},
                {app::sound_switch::kSoundYes, 88}});
  // Copies the place the row gave its last entry, so kSoundYes must stay last in the list and
  // nothing may be pushed before this line. Both states of the switch then stand on the same spot.
  Placement sound_off = out.back();
  sound_off.element = app::sound_switch::kSoundNo;
  out.push_back(sound_off);
  // A width of 196 about 136 runs from 38 to 234, inside the timer box's 236, and 44 is half the
  // row's height of 88. Resizing the box or the row means changing this too.
  out.push_back({bonus::countdown::kTimerTxt, {136, 44}, 196, 62});
  out.push_back({services::leaderboard::kHandAnimation, {372, 150}, 90, 100});
  out.push_back({bonus::kTimerMsgbox, {712, 178}, 690, 150});
  out.push_back({el::kFreeChipsBttn, {140, 168}, 220, 88});
  // The displays of the rail as tall as their captions need, the balance over the run's winnings.
  out.push_back({el::kScoreTxt, {160, 596}, 280, 80});
  out.push_back({el::kConsBlinkWin, {160, 596}, 300, 92});
  out.push_back({el::kCoinPlus, {330, 596}, 56, 56});
  // The balance ends at 596 + 40 = 636 and this display starts at 678 - 40 = 638, so neither can
  // grow taller unless one moves.
  out.push_back({el::kWinningEarnedTxt, {160, 678}, 280, 80});
  out.push_back({el::kBetTxt, {570, 640}, 124, 88});
  out.push_back({table::holds_element::kHoldsButton, {770, 560}, 130, 84});
  out.push_back({table::kFourColourSwitch, {128, 505}, 220, 84});
  out.push_back({app::stats_element::kStatsButton, {1218, 500}, 116, 84});
  // The panels' buttons a finger high; the pay table's grid lower, clear of its close button.
  out.push_back({el::kClosingPay, {998, 42}, 84, 84});
  // The close button ends at 84 and the grid starts at 86. Columns 116 wide at steps of 120 leave
  // 4 between them, and the rows end at 112 + 374 = 486, just inside the grid's foot at 490.
  placing::pay_grid(out, screen,
                    {.first_x = 460,
                     .step = 120,
                     .width = 116,
                     .top = 86,
                     .height = 404,
                     .rows_top = 112,
                     .rows_height = 374,
                     .rows_x = 520,
                     .rows_width = 960});
  out.push_back({el::kCollect, {450, 460}, 240, 88});
  out.push_back({table::holds_element::kHoldsClose, {996, 46}, 88, 88});
  out.push_back({tel::kDrawAnyway, {800, 70}, 300, 88});
  out.push_back({tel::kChangeHold, {800, 170}, 300, 88});
  out.push_back({services::rating::kRateCancel, {160, 336}, 220, 88});
  out.push_back({services::rating::kRated, {440, 336}, 220, 88});
  out.push_back({bonus::countdown::kClaim, {260, 276}, 220, 88});
  shared_panels(out);
  return out;
}

}  // namespace

Placements sideways_placements(Screen screen) {
  switch (screen) {
    case Screen::Lobby:
      return lobby();
    case Screen::JacksOrBetter:
    case Screen::JokersWild:
    case Screen::DeucesWild:
      return table_screen(screen);
    // An empty list moves nothing, so these screens keep the geometry they were built with.
    case Screen::Splash:
    case Screen::Title:
      break;
  }
  return {};
}

}  // namespace brightdraw::frontend
