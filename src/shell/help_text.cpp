// The help text; the pay tables are written from the machines' own tables so they never disagree.
#include "shell/help_text.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "rules/pay_table.h"

namespace brightdraw::app {

namespace {

constexpr std::string_view kHowToPlay =
    "HOW TO PLAY\n"
    "Choose a machine in the lobby: Jacks or Better, Jokers Wild or\n"
    "Deuces Wild. Each plays draw poker with five cards.\n"
    "1. Bet 1 to 5 coins with the bet buttons.\n"
    "2. Press DEAL to get five cards.\n"
    "3. Tap the cards you want to keep; tap a held card to let it go.\n"
    "4. Press DEAL again: every card you did not hold is replaced.\n"
    "5. The final hand pays its row of the pay table times your bet.\n"
    "   The top row (royal flush) pays 4000 at 5 coins instead.\n"
    "Every winning hand fills the level bar; ten wins make a level.\n"
    "Leaving a table in the middle of a hand loses its bet.\n"
    "\n"
    "PAY TABLES (coins paid for each coin bet)\n";

constexpr std::string_view kDoubleUpAndFreeChips =
    "DOUBLE UP\n"
    "After a win, press DOUBLE UP to gamble it. A card is dealt face\n"
    "down: call SMALL (ace to seven) or BIG (seven to king). A seven\n"
    "is right either way. A right call doubles the win and you may\n"
    "call again; a wrong call loses the whole win of the hand.\n"
    "Press COLLECT at any time to keep what you have won so far.\n"
    "\n"
    "FREE CHIPS\n"
    "Countdown: the clock on the tables counts down 40 minutes. When\n"
    "it ends, claim 100 free chips and the next 40 minutes start. If\n"
    "it ends while you are in the lobby, the chips wait for you at\n"
    "your next table.\n"
    "Daily wheel: once a day (from midnight UTC) the lobby offers a\n"
    "spin of the bonus wheel for 10, 50, 100 or 250 chips.\n"
    "Facebook: share the game for 30 chips, up to 20 times a day.\n"
    "Invite friends: 1000 chips for every invited friend who starts\n"
    "playing.\n"
    "Video: watch a short video for 75 chips.\n"
    "Rate the game with five stars for 100 chips.\n";

void add_pay_table(std::string& out, std::string_view title, std::span<const rules::PayRow> rows) {
  out += title;
  out += '\n';
  for (const rules::PayRow& row : rows) {
    std::string line = "  ";
    line += row.name;
    const std::string pays = std::to_string(row.multiplier);
    // Dots lead the eye to the figure, right-aligned at a fixed column.
    line.append(std::max<std::size_t>(2, 40 - line.size() - pays.size()), '.');
    line += pays;
    out += line;
    out += '\n';
  }
}

std::string build() {
  std::string out(kHowToPlay);
  add_pay_table(out, "JACKS OR BETTER (lowest win: a pair of jacks or better)", rules::pat_arr);
  out += '\n';
  add_pay_table(out,
                "JOKERS WILD (a joker joins the deck and stands for any card;\n"
                "lowest win: a pair of kings or better)",
                rules::pat_arr_1);
  out += '\n';
  add_pay_table(out,
                "DEUCES WILD (the four twos stand for any card;\n"
                "lowest win: three of a kind)",
                rules::pat_arr_2);
  out += '\n';
  out += kDoubleUpAndFreeChips;
  return out;
}

}  // namespace

const std::string& help_text() {
  static const std::string text = build();
  return text;
}

}  // namespace brightdraw::app
