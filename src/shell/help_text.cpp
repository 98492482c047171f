// The help text; the pay tables are written from the machines' own tables so they never disagree.
// It tells the buttons by the words they show.
#include "shell/help_text.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "rules/pay_table.h"

namespace brightdraw::app {

namespace {

// Assembles the help page's text once and hands out the same string from then on. The prose sits
// in four constants; `build` joins them in reading order, with the three pay tables written by
// `add_pay_table` after the first. Figures in the prose, such as the 4000 coins or the 40 minutes,
// are typed by hand, so a changed rule or reward has to be changed here too. The line breaks are
// also set by hand, to stay within `kHelpLineChars`.
constexpr std::string_view kHowToPlay =
    "HOW TO PLAY\n"
    "Choose a machine in the lobby: Jacks or Better, Jokers Wild or\n"
    "Deuces Wild. Each plays draw poker with five cards.\n"
    "1. Bet 1 to 5 coins with BET - and BET +.\n"
    "2. Press DEAL: the bet is taken and five cards are dealt.\n"
    "3. Tap each card you want to keep: it shows HELD. Tap a held\n"
    "   card again to let it go.\n"
    "4. Press DRAW: every card you did not hold is replaced.\n"
    "5. The final hand pays its row of the pay table times your bet.\n"
    "   The top row (royal flush) pays 4000 at 5 coins instead.\n"
    "When the five dealt cards already win, the line under them\n"
    "names the hand. After each hand, press DEAL for the next one.\n"
    "PAY TABLE opens the machine's pays for every bet, with the\n"
    "column of your bet and the row of your last win lit.\n"
    "Leaving a table in the middle of a hand loses its bet.\n"
    "\n"
    "WILD CARDS\n"
    "The joker, which Jokers Wild adds to the deck, and the four\n"
    "twos on Deuces Wild are wild: marked WILD, each stands for\n"
    "whatever card makes your hand best.\n"
    "\n"
    "LEVELS\n"
    "Every winning hand fills a tenth of the level bar under the\n"
    "cards; the tenth win makes a level, and the level reached shows\n"
    "over the bar for a moment (\"LEVEL 3!\").\n"
    "\n"
    "PAY TABLES (coins paid for each coin bet)\n";

// Closes with an empty line of its own, as the next block does, because `build` puts nothing
// between the prose blocks.
constexpr std::string_view kDoubleUp =
    "DOUBLE UP\n"
    "After a win, press DOUBLE UP to gamble it. A card is dealt face\n"
    "down: call SMALL (ace to seven) or BIG (seven to king). A seven\n"
    "is right either way. A right call doubles the win and you may\n"
    "call again; a wrong call loses the whole win of the hand.\n"
    "Press COLLECT at any time to keep what you have won so far.\n"
    "\n";

// The page's height is a constant, not measured from this text. One more line of 24 units would
// take `kHelpTextHeight` from 3040 to 3064 and `kHelpTextBottom` from -2440 to -2464; without that
// the foot of the text would lie beyond the scroller's travel.
constexpr std::string_view kLearningAndSettings =
    "HINT\n"
    "HINT ON marks the cards of the best hold (the one that pays most\n"
    "on average) with BEST after each deal, and the pay table shows\n"
    "the machine's return at your bet. HINT OFF hides both.\n"
    "\n"
    "TRAINER\n"
    "TRAINER ON checks your hold when you press DRAW. If another\n"
    "hold pays more on average, the draw waits: a panel shows your\n"
    "hold and the best one (H for each card held), what each pays on\n"
    "average at your bet (EV, in coins) and what yours costs, with\n"
    "the best hold's cards marked BEST. Press Draw anyway to draw\n"
    "with your hold, or Change hold to hold other cards first.\n"
    "\n"
    "LIST OF HOLDS\n"
    "With the trainer on, while the dealt cards wait for the draw,\n"
    "HOLDS opens every hold of the deal with its EV, the best first\n"
    "and yours lit. Drag the list to see the rest; tap a row to hold\n"
    "its cards.\n"
    "\n"
    "STATISTICS\n"
    "STATS, in the lobby and on every table, opens the figures of the\n"
    "hands you have played: the hands, the coins bet and won, the\n"
    "return, how your holds compare with perfect play, the holds\n"
    "that cost you and how much, and your double-up calls. Its\n"
    "buttons choose the machine (or all three), this run or all\n"
    "time, and the figures or two pictures: your balance over the\n"
    "last hands, and how often each final hand came against its\n"
    "chance with perfect play.\n"
    "\n"
    "SETTINGS\n"
    "Each setting is a switch on the tables and stays as you left it:\n"
    "- HINT and TRAINER, above.\n"
    "- 4 COLOURS ON: clubs in green and diamonds in blue, so that no\n"
    "  two suits share a colour.\n"
    "- The speaker, top right: sound and music on or off.\n"
    "\n"
    "LEADERBOARD\n"
    "LEADERS shows the leaderboard of chips won; what you win in a\n"
    "run of the game is posted to it.\n"
    "\n";

// The last block, so no empty line follows it. Its 100 chips for five stars repeat
// `kFiveStarReward` by hand.
constexpr std::string_view kFreeChips =
    "FREE CHIPS\n"
    "FREE CHIPS in the lobby, or CHIPS + on a table, opens the page\n"
    "of free chips.\n"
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

// Appends the title and one line per row, each ended by a line break; an empty span leaves the
// title alone. The title may hold line breaks of its own, and these count towards the height of
// the text as well.
void add_pay_table(std::string& out, std::string_view title, std::span<const rules::PayRow> rows) {
  out += title;
  out += '\n';
  for (const rules::PayRow& row : rows) {
    std::string line = "  ";
    line += row.name;
    // Made before the dots, since its length decides how many are needed. A nine-letter name gives
    // a line of 11 characters with its indent and a two-digit pay takes 2, so 27 dots make the
    // figure end at column 40.
    const std::string pays = std::to_string(row.multiplier);
    // Dots lead the eye to the figure, right-aligned at a fixed column.
    line.append(std::max<std::size_t>(2, 40 - line.size() - pays.size()), '.');
    line += pays;
    out += line;
    out += '\n';
  }
}

// `kHowToPlay` ends with the heading of the pay tables, so the first table has to follow it
// directly. The single line breaks added between the later pieces become empty lines, because each
// table has already ended its last row.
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
  out += kDoubleUp;
  out += kLearningAndSettings;
  out += kFreeChips;
  return out;
}

}  // namespace

// The string is built on the first call, which the language guards against two threads arriving at
// once. It then lives until the program ends, so callers may hold on to the reference.
const std::string& help_text() {
  static const std::string text = build();
  return text;
}

}  // namespace brightdraw::app
