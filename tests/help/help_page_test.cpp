// The lobby's help page through the harness: it pops open and closed, its text lies in its window at
// both bounds, keeps its place within a visit and is dragged by one scroller however often the lobby
// was entered; the text names the table's buttons by the words they show and covers what the game has.
#include "shell/help_page.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/harness.h"
#include "shell/help_text.h"
#include "shell/statistics_page.h"
#include "table/deck_colour_switch.h"
#include "table/hint_switch.h"
#include "table/ranked_holds_panel.h"
#include "table/trainer_switch.h"
#include "support/temp_dir.h"

namespace brightdraw {
namespace {

using app::Screen;
using nlohmann::json;

struct HelpPage : ::testing::Test {
  testing::TempDir dir;
  cli::Harness h{{.data_dir = dir.path(), .config = {}}};

  HelpPage() {
    h.wait(2500);
    h.tap("login");
  }
  engine::Element& el(const std::string& name) { return h.game().stage(Screen::Lobby).get(name); }
  static constexpr engine::Point kOnText{640, 400};
  void drag(double dy, int moves) {
    h.press(kOnText);
    for (int i = 0; i < moves; ++i) h.move({kOnText.x, kOnText.y + dy});
    h.release(kOnText);
  }
  static double top(const engine::Element& e) { return e.absolute_centre().y - e.height / 2; }
  static double bottom(const engine::Element& e) { return e.absolute_centre().y + e.height / 2; }
};

TEST_F(HelpPage, PopsOpenWithAClickAndClosesWhenTheShrinkEnds) {
  h.dump();
  h.tap("help_line");
  EXPECT_EQ(h.dump()["sounds"], json({"click_effect"}));
  EXPECT_TRUE(el("help_page").visible);
  h.wait(300);
  EXPECT_DOUBLE_EQ(el("help_page").scale_x, 1.2);
  h.wait(220);
  EXPECT_DOUBLE_EQ(el("help_page").scale_y, 1);
  h.tap("close_help");
  EXPECT_EQ(h.dump()["sounds"], json({"click_effect"}));
  h.wait(299);
  EXPECT_TRUE(el("help_page").visible);
  h.wait(1);
  EXPECT_FALSE(el("help_page").visible);
}

TEST_F(HelpPage, TheTextMeetsTheWindowAtBothBoundsAndEveryLineFitsItsBox) {
  engine::Element& text = el("help_1");
  const engine::Element& window = el("help_mask");
  text.y = app::kHelpTextTop;
  EXPECT_DOUBLE_EQ(top(text), top(window));
  text.y = app::kHelpTextBottom;
  EXPECT_DOUBLE_EQ(bottom(text), bottom(window));

  std::istringstream lines(text.text);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_LE(line.size(), static_cast<size_t>(app::kHelpLineChars)) << line;
  }
  EXPECT_LE(count * app::kHelpLineHeight, text.height);
  EXPECT_GT(count * app::kHelpLineHeight, text.height - (app::kHelpTextTop - app::kHelpTextBottom));  // it scrolls
}

TEST_F(HelpPage, TheTextKeepsItsPlaceWithinAVisitAndCloseWorksScrolledAnywhere) {
  h.tap("help_line");
  h.wait(520);
  drag(-30, 12);
  EXPECT_DOUBLE_EQ(el("help_1").y, 50 - 12 * 20);
  h.tap("close_help");
  h.wait(300);
  EXPECT_FALSE(el("help_page").visible);
  h.tap("help_line");
  h.wait(520);
  EXPECT_DOUBLE_EQ(el("help_1").y, 50 - 12 * 20);
  drag(-30, 150);
  EXPECT_DOUBLE_EQ(el("help_1").y, app::kHelpTextBottom - 10);  // one step past the bound
  h.tap("close_help");
  h.wait(300);
  EXPECT_FALSE(el("help_page").visible);
}

TEST_F(HelpPage, EachVisitBuildsOneScrollerAndStartsAtTheTop) {
  for (int visit = 0; visit < 3; ++visit) {
    h.tap("jacks_or_better");
    h.tap("back_button");
  }
  h.tap("help_line");
  h.wait(520);
  drag(-30, 3);
  EXPECT_DOUBLE_EQ(el("help_1").y, -10);  // one step per move, not one per visit
  h.tap("close_help");
  h.wait(300);
  h.tap("jacks_or_better");
  h.tap("back_button");
  EXPECT_DOUBLE_EQ(el("help_1").y, app::kHelpTextTop);
  EXPECT_EQ(h.dump()["fields"]["scrlTxt"], json({{"Ybegin", 50}, {"Yend", app::kHelpTextBottom}, {"Yval", 20}, {"mY", 0}, {"dragging", false}}));
}

TEST_F(HelpPage, TheTextNamesTheButtonsByTheirWordsAndCoversWhatTheGameHas) {
  const std::string& help = app::help_text();
  // The table's buttons, by the words the game puts on them; a switch, off at first, by its words
  // when on.
  h.game().open_jacks_or_better();
  engine::Stage& table = h.game().current_stage();
  const struct {
    const char* element;
    bool is_switch;
  } buttons[] = {
      {table::hint_element::kHintSwitch, true},           {table::trainer_element::kTrainerSwitch, true},
      {table::kFourColourSwitch, true},                   {table::trainer_element::kDrawAnyway, false},
      {table::trainer_element::kChangeHold, false},       {table::holds_element::kHoldsButton, false},
      {app::stats_element::kStatsButton, false},
  };
  for (const auto& b : buttons) {
    std::string words = table.get(b.element).text;
    if (b.is_switch) {
      ASSERT_TRUE(words.ends_with(" OFF")) << words;
      words.replace(words.size() - 3, 3, "ON");
    }
    EXPECT_NE(help.find(words), std::string::npos) << "the help does not name " << b.element << " \"" << words << "\"";
  }
  // The draw is made with DRAW, as the button reads while the cards wait, never with DEAL again.
  EXPECT_NE(help.find("Press DRAW"), std::string::npos);
  EXPECT_EQ(help.find("DEAL again"), std::string::npos);
  for (const char* topic : {"WILD CARDS", "LEVELS", "DOUBLE UP", "HINT", "TRAINER", "LIST OF HOLDS", "STATISTICS",
                            "SETTINGS", "LEADERBOARD", "FREE CHIPS"}) {
    EXPECT_NE(help.find(std::string("\n") + topic + "\n"), std::string::npos) << "no heading " << topic;
  }
}

TEST_F(HelpPage, WhileOpenTheLobbyUnderItTakesNoTouches) {
  h.tap("help_line");
  h.wait(520);
  h.tap("jokers_wild");
  EXPECT_EQ(h.game().screen(), Screen::Lobby);
}

}  // namespace
}  // namespace brightdraw
