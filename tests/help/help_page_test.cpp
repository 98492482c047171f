// The lobby's help page through the harness: it pops open and closed, its text lies in its window at
// both bounds, keeps its place within a visit and is dragged by one scroller however often the lobby
// was entered.
#include "shell/help_page.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/harness.h"
#include "shell/help_text.h"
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
  drag(-30, 80);
  EXPECT_DOUBLE_EQ(el("help_1").y, -1210);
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
  EXPECT_EQ(h.dump()["fields"]["scrlTxt"], json({{"Ybegin", 50}, {"Yend", -1200}, {"Yval", 20}, {"mY", 0}, {"dragging", false}}));
}

TEST_F(HelpPage, WhileOpenTheLobbyUnderItTakesNoTouches) {
  h.tap("help_line");
  h.wait(520);
  h.tap("jokers_wild");
  EXPECT_EQ(h.game().screen(), Screen::Lobby);
}

}  // namespace
}  // namespace brightdraw
