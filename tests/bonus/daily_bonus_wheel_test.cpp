// The daily bonus wheel on virtual time: each of the six draws (ticks, the sector under the pointer,
// caption, credit), the day rule across UTC days, the clock moved back and days skipped, and closing
// the page or leaving the lobby with or without a spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bonus/day_number.h"
#include "cli/harness.h"
#include "support/temp_dir.h"

namespace brightdraw {
namespace {

using app::Screen;
using nlohmann::json;

constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t kNoonOfDay = 1798761600000 + kDay / 2;  // 2027-01-01 12:00 UTC

struct Wheel : ::testing::Test {
  testing::TempDir dir;
  cli::Harness h{{.data_dir = dir.path(), .now_ms = kNoonOfDay, .config = {}}};

  void to_lobby() {
    h.wait(2500);
    h.tap("login");
  }
  // Leaves the lobby through a table and comes back at the wall-clock time `epoch_ms`.
  void reenter_lobby_at(std::int64_t epoch_ms) {
    h.tap("jacks_or_better");
    h.wall_clock().set(epoch_ms);
    h.tap("back_button");
  }
  engine::Element& el(const std::string& name) { return h.game().stage(Screen::Lobby).get(name); }
  bool page_offered() { return el("spin_page").visible; }
  std::int64_t saved(const char* key) { return h.game().profile().number(key).value_or(-1); }
  bool turning() { return h.loop().on_frame.contains("rotate_fn"); }
  // Plays a spin of row `k` to its end and the page's close.
  void spin_row(int k) {
    h.random().queue(platform::RandomPurpose::Wheel, (k + 0.5) / 6);
    h.tap("play_button");
    h.wait(5000 + 2200);
  }
};

// Touching edges do not count, as for the game's own test of the pointer.
bool overlap(const engine::Element& a, const engine::Element& b) {
  const engine::Point ca = a.absolute_centre();
  const engine::Point cb = b.absolute_centre();
  return std::abs(ca.x - cb.x) < (a.width + b.width) / 2 && std::abs(ca.y - cb.y) < (a.height + b.height) / 2;
}

TEST_F(Wheel, EachDrawStopsOnItsRowsSectorAfterItsTicksAndCreditsItsPrize) {
  const struct {
    int ticks;
    std::int64_t prize;
    int caption;
    double total_turn;
  } rows[] = {{83, 250, 3, 749.49}, {86, 50, 4, 806.25}, {90, 100, 2, 865.35},
              {94, 10, 1, 925.43},  {98, 50, 4, 1001.07}, {100, 10, 1, 1042.5}};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    testing::TempDir run_dir;
    cli::Harness run({.data_dir = run_dir.path(), .now_ms = kNoonOfDay, .config = {}});
    run.wait(2500);
    run.tap("login");
    run.wait(500);  // the page has popped up
    const engine::Stage& lobby = run.game().stage(Screen::Lobby);
    const std::int64_t before = *run.game().profile().number("score");
    run.dump();

    // Per frame: whether the spin step runs (seen before it), and the marker it found (seen after it).
    int ticks = 0;
    bool turning_now = false;
    std::vector<int> found;
    run.loop().on_frame.attach("probe_before", [&] {
      turning_now = run.loop().on_frame.contains("rotate_fn");
      ticks += turning_now ? 1 : 0;
    });
    run.random().queue(platform::RandomPurpose::Wheel, (k + 0.5) / 6);
    run.tap("play_button");
    run.loop().on_frame.attach("probe_after", [&] {
      if (turning_now) found.push_back(run.game().dump_fields()["f1"].get<int>());
    });
    // Frames fall every 40 ms from the start, so these steps end exactly on the stopping frame.
    for (int frame = 0; frame < 200 && run.loop().on_frame.contains("rotate_fn"); ++frame) run.wait(40);

    EXPECT_EQ(ticks, rows[k].ticks);
    json dump = run.dump();
    EXPECT_NEAR(dump["fields"]["mid_crc_rotation"].get<double>(), rows[k].total_turn, 1e-6);
    // The one marker under the pointer at the stop carries the prize that was credited.
    std::vector<const engine::Element*> under;
    for (int j = 1; j <= 6; ++j) {
      const engine::Element& marker = lobby.get("obj_" + std::to_string(j));
      if (overlap(marker, lobby.get("hit_obj"))) under.push_back(&marker);
    }
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0]->text, std::to_string(rows[k].prize));
    EXPECT_EQ(dump["fields"]["f1"], std::stoi(under[0]->name().substr(4)));
    EXPECT_EQ(dump["fields"]["numb_add"], rows[k].prize);
    EXPECT_EQ(dump["profile"]["score"], before + rows[k].prize);
    EXPECT_EQ(dump["disk"]["score"], before + rows[k].prize);
    EXPECT_EQ(dump["disk"]["check_daily_bonus"], 0);
    EXPECT_TRUE(lobby.get("you_won_title").visible);
    EXPECT_EQ(lobby.get("you_won_title").frame(), rows[k].caption);
    EXPECT_TRUE(lobby.get("coins_spin").visible);
    EXPECT_TRUE(lobby.get("coins_spin").playing());
    EXPECT_FALSE(lobby.get("play_button").visible);

    // One tick sound for each change of the marker found, and the claim sound at the stop.
    int changes = 0;
    for (size_t i = 0; i < found.size(); ++i) changes += found[i] != (i == 0 ? 0 : found[i - 1]) ? 1 : 0;
    EXPECT_GE(changes, static_cast<int>(rows[k].total_turn / 60));
    const json sounds = dump["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "wheel_sound"), changes);
    EXPECT_EQ(sounds.back(), "claim_sound");

    run.wait(2199);
    EXPECT_TRUE(lobby.get("spin_page").visible);
    run.wait(1);
    EXPECT_FALSE(lobby.get("spin_page").visible);
  }
}

TEST_F(Wheel, FirstLobbyEntryGrantsASpinWrittenAtOnceAndPopsThePageUp) {
  to_lobby();
  const json disk = h.dump()["disk"];
  EXPECT_EQ(disk["saving_date_daily_bonus"], bonus::day_number(kNoonOfDay));
  EXPECT_EQ(disk["check_daily_bonus"], 1);
  EXPECT_TRUE(page_offered());
  EXPECT_DOUBLE_EQ(el("spin_page").scale_x, 0);
  h.wait(500);
  EXPECT_DOUBLE_EQ(el("spin_page").scale_y, 1);
  EXPECT_TRUE(el("play_button").visible);
  EXPECT_FALSE(el("you_won_title").visible);
  EXPECT_FALSE(el("coins_spin").visible);
}

TEST_F(Wheel, ClosingWithoutASpinOffersItAgainAtEveryEntry) {
  to_lobby();
  for (int visit = 0; visit < 3; ++visit) {
    ASSERT_TRUE(page_offered()) << visit;
    h.tap("remove_butn");
    EXPECT_FALSE(page_offered());
    reenter_lobby_at(kNoonOfDay + visit * 1000);
  }
  EXPECT_EQ(saved("check_daily_bonus"), 1);
}

TEST_F(Wheel, ANewSpinComesOnlyJustAfterMidnightUtc) {
  to_lobby();
  spin_row(0);
  const std::int64_t today = bonus::day_number(kNoonOfDay);
  reenter_lobby_at(kNoonOfDay + kDay / 4);
  EXPECT_FALSE(page_offered());
  reenter_lobby_at(kNoonOfDay + kDay / 2);  // midnight itself still rounds up to today
  EXPECT_FALSE(page_offered());
  EXPECT_EQ(saved("saving_date_daily_bonus"), today);
  reenter_lobby_at(kNoonOfDay + kDay / 2 + 1);
  EXPECT_TRUE(page_offered());
  EXPECT_EQ(saved("saving_date_daily_bonus"), today + 1);
  EXPECT_EQ(saved("check_daily_bonus"), 1);
}

TEST_F(Wheel, MovingTheClockBackGrantsNothingUntilTheDayPassesTheStoredOne) {
  to_lobby();
  spin_row(2);
  const std::int64_t today = bonus::day_number(kNoonOfDay);
  for (std::int64_t back : {kDay, 30 * kDay, std::int64_t{0}}) {
    reenter_lobby_at(kNoonOfDay - back);
    EXPECT_FALSE(page_offered()) << back;
    EXPECT_EQ(saved("saving_date_daily_bonus"), today) << back;
  }
  reenter_lobby_at(kNoonOfDay + kDay);
  EXPECT_TRUE(page_offered());
}

TEST_F(Wheel, SkippingSeveralDaysGrantsOneSpin) {
  to_lobby();
  spin_row(5);
  reenter_lobby_at(kNoonOfDay + 5 * kDay);
  EXPECT_TRUE(page_offered());
  EXPECT_EQ(saved("saving_date_daily_bonus"), bonus::day_number(kNoonOfDay) + 5);
  spin_row(1);
  reenter_lobby_at(kNoonOfDay + 5 * kDay + 1000);
  EXPECT_FALSE(page_offered());
}

TEST_F(Wheel, ClosingOrLeavingWhileItTurnsPaysNothingAndSpendsTheSpin) {
  for (const char* exit : {"remove_butn", "jacks_or_better", "back_button1"}) {
    SCOPED_TRACE(exit);
    testing::TempDir run_dir;
    cli::Harness run({.data_dir = run_dir.path(), .now_ms = kNoonOfDay, .config = {}});
    run.wait(2500);
    run.tap("login");
    const std::int64_t before = *run.game().profile().number("score");
    run.random().queue(platform::RandomPurpose::Wheel, 0.99);
    run.tap("play_button");
    run.wait(1000);
    ASSERT_TRUE(run.loop().on_frame.contains("rotate_fn"));
    run.dump();
    run.tap(exit);
    EXPECT_FALSE(run.loop().on_frame.contains("rotate_fn"));
    run.wait(10000);
    const engine::Stage& lobby = run.game().stage(Screen::Lobby);
    EXPECT_EQ(*run.game().profile().number("score"), before);
    EXPECT_FALSE(lobby.get("you_won_title").visible);
    EXPECT_FALSE(lobby.get("coins_spin").visible);
    const json sounds = run.dump()["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "claim_sound"), 0);
    if (run.game().screen() == Screen::Title) run.tap("login");
    if (run.game().screen() != Screen::Lobby) run.tap("back_button");
    EXPECT_FALSE(lobby.get("spin_page").visible);  // the spin is spent
    EXPECT_EQ(*run.game().profile().number("check_daily_bonus"), 0);
  }
}

}  // namespace
}  // namespace brightdraw
