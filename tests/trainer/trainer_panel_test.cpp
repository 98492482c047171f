// The trainer at a table: off, a costly draw goes straight through; on, it waits behind the panel
// until drawn anyway or the hold is changed, while the best hold draws without a word. The switch
// lives in the settings store, never in the profile.
#include "table/table_fixture.h"
#include "table/trainer_switch.h"

namespace brightdraw::table_testing {
namespace {

namespace tel = table::trainer_element;

class TrainerPanelTest : public TableFixture {
 protected:
  // At one coin, J J 2 3 5: keeping the jacks is best; throwing all five away is a mistake.
  void deal_jacks(bool trainer_on) {
    enter(kJacks, 100);
    if (trainer_on) h.tap(tel::kTrainerSwitch);
    deal(hands::kJacksPair);
  }
  bool panel_showing() { return el(tel::kTrainerPanel).visible; }
  bool drawn() { return field("count") == 0; }
  std::vector<bool> best_marks() {
    std::vector<bool> out;
    for (const char* s : machine.slots) out.push_back(el(tel::best_marker(s)).visible);
    return out;
  }
};

TEST_F(TrainerPanelTest, OffAMistakeDrawsStraightThroughAndNothingIsDumped) {
  deal_jacks(false);
  draw({3, 17, 32, 47, 9});
  EXPECT_FALSE(panel_showing());
  EXPECT_TRUE(drawn());
  EXPECT_FALSE(fields().contains("trainer"));
}

TEST_F(TrainerPanelTest, AMistakeWarnedThenDrawnAnyway) {
  deal_jacks(true);
  h.tap("deal");
  ASSERT_TRUE(panel_showing());
  EXPECT_FALSE(drawn());
  EXPECT_EQ(best_marks(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(el(tel::kTrainerHeld).text.rfind("YOUR HOLD -----  EV ", 0), 0U);
  EXPECT_EQ(el(tel::kTrainerBest).text.rfind("BEST HOLD HH---  EV 1.5", 0), 0U);
  const json state = field("trainer");
  EXPECT_EQ(state["warning"], true);
  EXPECT_EQ(state["held"], "-----");
  EXPECT_EQ(state["best"], "HH---");
  EXPECT_GT(state["cost"].get<double>(), 1.0);
  // The panel takes every touch: the cards and Deal wait for its answer.
  h.tap(machine.slots[0]);
  EXPECT_EQ(field("hold")[0], false);

  h.random().queue_cards(std::vector<int>{3, 17, 32, 47, 9});
  h.tap(tel::kDrawAnyway);
  h.wait(800);
  EXPECT_FALSE(panel_showing());
  EXPECT_TRUE(drawn());
  EXPECT_EQ(best_marks(), std::vector<bool>(5, false));
  ASSERT_EQ(h.hand_history().load_all().hands.size(), 1U);
  EXPECT_EQ(h.hand_history().load_all().hands[0].held, 0U);
  EXPECT_EQ(field("trainer")["last_hand"]["held"], "-----");
}

TEST_F(TrainerPanelTest, AMistakeChangedToTheBestHoldDrawsWithoutAnotherWarning) {
  deal_jacks(true);
  h.tap("deal");
  h.tap(tel::kChangeHold);
  EXPECT_FALSE(panel_showing());
  EXPECT_FALSE(drawn());
  hold({0, 1});
  draw({37, 4, 5});
  EXPECT_FALSE(panel_showing());
  EXPECT_TRUE(drawn());
  ASSERT_EQ(h.hand_history().load_all().hands.size(), 1U);
  EXPECT_EQ(h.hand_history().load_all().hands[0].held, 0b00011U);
}

TEST_F(TrainerPanelTest, TheBestHoldDrawsWithoutAWarning) {
  deal_jacks(true);
  hold({0, 1});
  draw({37, 4, 5});
  EXPECT_FALSE(panel_showing());
  EXPECT_TRUE(drawn());
  EXPECT_EQ(field("trainer")["warning"], false);
}

TEST_F(TrainerPanelTest, TheSwitchIsKeptInTheSettingsStoreAndSurvivesARestart) {
  enter(kJacks, 100);
  h.tap(tel::kTrainerSwitch);
  EXPECT_EQ(el(tel::kTrainerSwitch).text, "TRAINER ON");
  EXPECT_FALSE(h.game().profile().has(table::kTrainerKey));
  const json settings = json::parse(testing::read_file(dir.file(std::string(table::kSettingsStore) + ".json")));
  EXPECT_EQ(settings, (json{{table::kTrainerKey, 1}}));

  h.restart();
  enter(kJacks);
  EXPECT_EQ(el(tel::kTrainerSwitch).text, "TRAINER ON");
  h.tap(tel::kTrainerSwitch);
  EXPECT_EQ(el(tel::kTrainerSwitch).text, "TRAINER OFF");
  EXPECT_FALSE(fields().contains("trainer"));
}

}  // namespace
}  // namespace brightdraw::table_testing
