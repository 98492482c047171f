// The message of a level reached: the tenth win since the last level shows "LEVEL n!" over the level
// bar, which plays out by itself while the game goes on under it; no other hand shows it, and a
// table entered again starts without it.
#include "table/table_fixture.h"

namespace brightdraw::table_testing {
namespace {

using LevelMessage = TableFixture;

TEST_F(LevelMessage, TheTenthWinNamesTheLevelReachedAndNoOtherHandDoes) {
  enter(kJacks, 100);
  for (int win = 1; win <= 9; ++win) {
    SCOPED_TRACE(win);
    play_hand(hands::kJacksPair);
    EXPECT_FALSE(el("level_up").visible);
    if (win == 5) {
      play_hand(hands::kNothing);
      EXPECT_FALSE(el("level_up").visible);
    }
  }
  play_hand(hands::kJacksPair);
  ASSERT_EQ(saved("levels_var"), 1);
  EXPECT_TRUE(el("level_up").visible);
  EXPECT_TRUE(el("level_up").playing());
  EXPECT_EQ(el("level_up").text, "LEVEL 1!");
  EXPECT_TRUE(el("level_up").ignores_touches);

  // The next hand is dealt while it shows, and it goes by itself within three seconds of the win.
  deal(hands::kNothing);
  EXPECT_EQ(faces(), hands::kNothing);
  EXPECT_TRUE(el("level_up").visible);
  h.wait(3000);
  EXPECT_FALSE(el("level_up").visible);
  EXPECT_FALSE(el("level_up").playing());

  // The count goes on from the level reached.
  h.game().profile().set("levels_var", 6);
  h.game().profile().set("levels_between_var", 9);
  hold({0, 1, 2, 3, 4});
  draw();
  play_hand(hands::kJacksPair);
  EXPECT_EQ(el("level_up").text, "LEVEL 7!");
  EXPECT_TRUE(el("level_up").visible);

  // Left while it shows: the next entry has none.
  leave();
  enter_from_lobby(kJacks);
  EXPECT_FALSE(el("level_up").visible);
}

}  // namespace
}  // namespace brightdraw::table_testing
