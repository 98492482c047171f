// The elements of a table screen and their places in the 1280 x 720 design area, and the names by
// which the table's code and the renderer know them.
#pragma once

#include <string>

#include "app/free_chips_button_name.h"
#include "engine/stage.h"
#include "engine/timer.h"
#include "table/machine_traits.h"

namespace brightdraw::table {

namespace element {
inline constexpr const char* kDeal = "deal";
inline constexpr const char* kBetPlus = "bet_plus";
inline constexpr const char* kBetMinus = "bet_minus";
inline constexpr const char* kScoreTxt = "score_txt";
inline constexpr const char* kBetTxt = "bet_txt";
inline constexpr const char* kWinningEarnedTxt = "winning_earned_txt";
inline constexpr const char* kLevelTxt = "level_txt";
inline constexpr const char* kLevelBar = "level_bar";
inline constexpr const char* kLevelUp = "level_up";  // the popup over the bar when a level is reached
inline constexpr const char* kComments = "comments";
inline constexpr const char* kDealAgain = "deal_again";
inline constexpr const char* kCoinPlus = "coin_plus";
inline constexpr const char* kConsBlinkWin = "cons_blink_win";
inline constexpr const char* kDoubleUp = "double_up";
inline constexpr const char* kYouWin = "you_win";
inline constexpr const char* kWinningText = "winning_text";
inline constexpr const char* kWinnerKind = "winner_kind";
inline constexpr const char* kWinner = "winner";
inline constexpr const char* kWinningStar = "winning_star";
inline constexpr const char* kPayTable = "pay_table";
inline constexpr const char* kPayTableInfo = "pay_table_info";
inline constexpr const char* kClosingPay = "closing_pay";
inline constexpr const char* kChipsButton = "chips_button";
inline constexpr const char* kMaskFreechips = "mask_freechips";
inline constexpr const char* kBuyFreeChips = "buy_free_chips";
using app::kFreeChipsBttn;
inline constexpr const char* kBackButton = "back_button";

inline constexpr const char* kDoubleNothing = "double_nothing";
inline constexpr const char* kCollectTxt = "collect_txt";
inline constexpr const char* kCollect = "collect";
inline constexpr const char* kCardShuffleAnimation = "card_shuffle_animation";
inline constexpr const char* kShufflingCard = "shuffling_card";
inline constexpr const char* kBig = "big";
inline constexpr const char* kSmall = "small";
inline constexpr const char* kBigSmallWin = "big_small_win";
inline constexpr const char* kCollectCoins = "collect_coins";

// The hold marker of a card (a slot or the double-up card): `<card>_hold_visible`.
inline std::string hold_marker(std::string_view card) { return std::string(card) + "_hold_visible"; }
// Star animations `starmove_1`..`starmove_5`, column marks `pay_1`..`pay_5`, row marks `win_1`...
inline std::string starmove(int i) { return "starmove_" + std::to_string(i); }
inline std::string column_mark(int bet) { return "pay_" + std::to_string(bet); }
inline std::string row_mark(int row) { return "win_" + std::to_string(row); }
}  // namespace element

// The table's one-shot timers, shared by the three tables and made afresh by every title set-up.
namespace timer {
inline constexpr const char* kDealTime1 = "deal_time1";    // to the deal or draw reveal
inline constexpr const char* kResetTimer = "reset_timer";  // the face-down pause before a new hand
inline constexpr const char* kTimRot = "tim_rot";          // to turning the hand face down
inline constexpr const char* kTimRot2 = "tim_rot2";        // to the draw's narrowing
// The double-up's: the pause before collected coins settle and the three steps of a call.
inline constexpr const char* kTimCollect = "tim_collect";
inline constexpr const char* kTimBigNothing = "tim_big_nothing";
inline constexpr const char* kTimBigNothingReset = "tim_big_nothing_reset";
inline constexpr const char* kTimRotShufflCard = "tim_rot_shuffl_card";

inline constexpr engine::TimerDefinition kHandTimers[] = {
    {kDealTime1, 250, 1}, {kResetTimer, 300, 1}, {kTimRot, 1, 1}, {kTimRot2, 250, 1}};
inline constexpr engine::TimerDefinition kDoubleUpTimers[] = {
    {kTimCollect, 1500, 1}, {kTimBigNothing, 1200, 1}, {kTimBigNothingReset, 3000, 1}, {kTimRotShufflCard, 250, 1}};
}  // namespace timer

// Picture counts that the code relies on.
inline constexpr int kCardPictures = 58;  // faces 1..53, backs 54..56, entry face 58
inline constexpr int kLevelBarPictures = 100;
inline constexpr int kLevelUpPictures = 75;  // 3 s: it pops up, stands, fades and hides at the last
inline constexpr int kYouWinPictures = 6;    // stops at picture 6 with its texts
inline constexpr int kDoubleUpFaceDown = 54;

// The chips pull-down's two places, in the coordinates of `mask_freechips`.
inline constexpr engine::Point kPullDownClosed{150, -250};
inline constexpr engine::Point kPullDownOpen{150, 125};

// Adds the elements of the table of `machine` to its stage: first the felt, the cards, the bars and
// the pull-down, then the panels that open over them (pay table, double-up), so that what other
// parts of the game put on the felt in between lies under the panels.
void build_table_layout(engine::Stage& stage, const MachineTraits& machine);
void build_table_panels(engine::Stage& stage, const MachineTraits& machine);

}  // namespace brightdraw::table
