// Places of the table's elements. Display-only elements ignore touches, so that a tap beside the
// cards and buttons reaches the background; the double-up panel is modal (see below).
#include "table/table_layout.h"

namespace brightdraw::table {

using engine::Element;
using engine::Point;
using engine::Stage;

namespace {

Element& display(Stage& stage, const std::string& parent, const std::string& name, Point at, double w, double h,
                 int frames = 1) {
  Element& e = stage.add(parent, name, at, w, h, frames);
  e.ignores_touches = true;
  return e;
}

void add_card(Stage& stage, const std::string& parent, std::string_view name, Point at) {
  stage.add(parent, std::string(name), at, 200, 290, kCardPictures);
  display(stage, std::string(name), element::hold_marker(name), Point{100, 262}, 150, 40).visible = false;
}

void add_pay_table_panel(Stage& stage, const MachineTraits& machine) {
  using namespace element;
  // Above the Deal and bet buttons, which stay reachable while it is open.
  Element& panel = stage.add("", kPayTableInfo, Point{640, 325}, 1040, 500);
  panel.visible = false;
  // A grid of the rows' names (x 40..400) and five bet columns of 120 (x 400..1000), rows y 70..480.
  for (int bet = 1; bet <= 5; ++bet) {
    display(stage, kPayTableInfo, column_mark(bet), Point{460.0 + 120 * (bet - 1), 275}, 116, 410).visible = false;
  }
  const double row_height = 410.0 / machine.rows();
  for (int row = 1; row <= machine.rows(); ++row) {
    display(stage, kPayTableInfo, row_mark(row), Point{520, 70 + (row - 0.5) * row_height}, 960, row_height, 10)
        .visible = false;
  }
  stage.add(kPayTableInfo, kClosingPay, Point{1000, 36}, 60, 60);
}

void add_win_displays(Stage& stage) {
  using namespace element;
  Element& star = display(stage, "", kWinningStar, Point{640, 305}, 760, 340, 20);
  star.visible = false;
  const Point stars[] = {{60, 60}, {700, 60}, {380, 30}, {60, 280}, {700, 280}};
  for (int i = 1; i <= 5; ++i) display(stage, kWinningStar, starmove(i), stars[i - 1], 64, 64, 10);

  Element& panel = display(stage, "", kYouWin, Point{640, 305}, 600, 260, kYouWinPictures);
  panel.visible = false;
  display(stage, kYouWin, kWinner, Point{300, 60}, 420, 80);
  display(stage, kYouWin, kWinnerKind, Point{300, 140}, 560, 60);
  display(stage, kYouWin, kWinningText, Point{300, 210}, 400, 60);
}

void add_chips_pull_down(Stage& stage) {
  using namespace element;
  // The pull-down slides inside the window `mask_freechips`, closed above it and open within it.
  display(stage, "", kMaskFreechips, Point{1000, 185}, 300, 250);
  stage.add(kMaskFreechips, kChipsButton, kPullDownClosed, 280, 230).masked_by = kMaskFreechips;
  stage.add(kChipsButton, kFreeChipsBttn, Point{140, 150}, 220, 70);
  stage.add("", kBuyFreeChips, Point{1090, 60}, 140, 70);
}

void add_bottom_bar(Stage& stage) {
  using namespace element;
  display(stage, "", kLevelBar, Point{560, 512}, 640, 24, kLevelBarPictures);
  display(stage, "", kLevelTxt, Point{960, 512}, 160, 40);
  display(stage, "", kScoreTxt, Point{160, 600}, 260, 60);
  display(stage, "", kConsBlinkWin, Point{160, 600}, 280, 72, 12).visible = false;
  display(stage, "", kCoinPlus, Point{320, 600}, 56, 56, 12);
  display(stage, "", kWinningEarnedTxt, Point{160, 672}, 260, 48);
  stage.add("", kBetMinus, Point{450, 640}, 110, 100);
  display(stage, "", kBetTxt, Point{570, 640}, 120, 70);
  stage.add("", kBetPlus, Point{690, 640}, 110, 100);
  stage.add("", kDoubleUp, Point{870, 640}, 200, 100).visible = false;
  stage.add("", kDeal, Point{1110, 640}, 240, 110);
  display(stage, "", kDealAgain, Point{1110, 560}, 240, 44).visible = false;
  // Over the level bar and the buttons beside it, touched through.
  display(stage, "", kLevelUp, Point{560, 500}, 340, 64, kLevelUpPictures).visible = false;
}

void add_double_up_panel(Stage& stage) {
  using namespace element;
  // Modal: while it shows, Deal and the bet buttons under it cannot be pressed, since the game
  // holds the balance without the pending bet and a deal then would take no bet.
  Element& panel = stage.add("", kDoubleNothing, Point{640, 340}, 900, 520);
  panel.visible = false;
  panel.modal = true;
  display(stage, kDoubleNothing, kCollectTxt, Point{450, 70}, 400, 60);
  display(stage, kDoubleNothing, kCardShuffleAnimation, Point{450, 250}, 260, 300, 12);
  Element& card = display(stage, kDoubleNothing, kShufflingCard, Point{450, 250}, 200, 290, kCardPictures);
  card.visible = false;
  display(stage, kShufflingCard, hold_marker(kShufflingCard), Point{100, 262}, 150, 40).visible = false;
  stage.add(kDoubleNothing, kSmall, Point{180, 250}, 200, 100).visible = false;
  stage.add(kDoubleNothing, kBig, Point{720, 250}, 200, 100).visible = false;
  display(stage, kDoubleNothing, kBigSmallWin, Point{450, 250}, 500, 320, 12).visible = false;
  stage.add(kDoubleNothing, kCollect, Point{450, 460}, 240, 80);
  display(stage, kDoubleNothing, kCollectCoins, Point{450, 260}, 600, 400, 12).visible = false;
}

}  // namespace

void build_table_layout(Stage& stage, const MachineTraits& machine) {
  using namespace element;
  stage.add("", std::string(machine.background), Point{640, 360}, 1280, 720);
  stage.add("", kBackButton, Point{70, 60}, 100, 80);
  stage.add("", kPayTable, Point{210, 60}, 160, 70);
  display(stage, "", kComments, Point{640, 125}, 900, 44);
  for (int i = 0; i < 5; ++i)
    add_card(stage, "", machine.slots[static_cast<std::size_t>(i)], Point{200.0 + 220 * i, 305});
  add_win_displays(stage);
  add_bottom_bar(stage);
  add_chips_pull_down(stage);
}

void build_table_panels(Stage& stage, const MachineTraits& machine) {
  add_pay_table_panel(stage, machine);
  add_double_up_panel(stage);
}

}  // namespace brightdraw::table
