// Reminders: seven held after every screen entry, counted from that entry; their codes, fields and
// texts; the fire date as the local date with the day advanced and the time of day kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "cli/harness.h"
#include "host/system_time_zone.h"
#include "services/fire_date.h"
#include "services/reminders.h"
#include "support/temp_dir.h"

namespace brightdraw {
namespace {

using nlohmann::json;
using platform::LocalDateTime;

// Drives the game through screen entries and restarts on a harness with a settable clock, then
// compares the reminders it holds with the expected codes, days and texts. The date arithmetic is
// also tested directly, first on plain calendar fields and then through a real time zone across
// daylight saving changes. The last two tests call the rescheduling themselves, once with seeded
// draws to check the spread and once with queued draws to check the exact boundary.
constexpr std::int64_t kDay = 86400000;
constexpr std::int64_t kStart = 1798761600000;  // 2027-01-01 00:00 UTC, the harness's default

const std::vector<std::string> kCodes = {"NOTIFICATION_CODE_001", "NOTIFICATION_CODE_002", "NOTIFICATION_CODE_003",
                                         "NOTIFICATION_CODE_004", "NOTIFICATION_CODE_005", "NOTIFICATION_CODE_0010",
                                         "NOTIFICATION_CODE_0015"};
// Runs parallel to kCodes: the code at index i fires kDays[i] days after the entry, so both lists
// must keep the same order and length.
const std::vector<int> kDays = {1, 2, 3, 4, 5, 10, 15};
const std::string kLeaderBoardText = "Did you notice changes in leader board?";
const std::string kDailyBonusText = "Don't miss daily bonus!";

std::vector<std::string> codes_of(const json& reminders) {
  std::vector<std::string> out;
  for (const json& r : reminders) out.push_back(r["code"]);
  return out;
}

TEST(Reminders, SplashTitleAndLobbyLeaveSevenCountedFromTheLastEntry) {
  testing::TempDir dir;
  cli::Harness h({.data_dir = dir.path()});
  EXPECT_EQ(codes_of(h.dump()["reminders"]), kCodes);  // the splash already scheduled them
  // The wall clock is moved separately from the harness's wait, since fire times are counted from
  // the wall clock. The two moves, 2500 and 60000, make the 62500 expected below.
  h.wall_clock().move_by(2500);
  h.wait(2500);
  h.wall_clock().move_by(60000);
  h.tap("login");
  // Three entries (splash, title, lobby) schedule seven each, 21 in all, yet only seven are held:
  // each entry's set takes the place of the one before.
  EXPECT_EQ(h.notifications().scheduled_count(), 21u);
  const json reminders = h.dump()["reminders"];
  ASSERT_EQ(codes_of(reminders), kCodes);
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    SCOPED_TRACE(kCodes[i]);
    const json& r = reminders[i];
    // For index 5, the ten-day reminder, this is kStart + 62500 + 10 * 86400000.
    EXPECT_EQ(r["fire_epoch_ms"], kStart + 62500 + kDays[i] * kDay);
    EXPECT_EQ(r["title"], "Brightdraw");
    EXPECT_EQ(r["action_label"], "OK");
    EXPECT_EQ(r["sound"], "fx05.caf");
    EXPECT_EQ(r["number"], 1);
    EXPECT_EQ(r["action_data"], json({{"sampleData", "Hello World!"}}));
  }
  EXPECT_EQ(h.game().dump_fields()["NOTIFICATION_CODE_10"], "NOTIFICATION_CODE_0010");
}

TEST(Reminders, TheTableAndARestartKeepSevenToo) {
  testing::TempDir dir;
  cli::Harness h({.data_dir = dir.path()});
  h.wait(2500);
  h.tap("login");
  h.tap("deuces_wild");
  EXPECT_EQ(codes_of(h.dump()["reminders"]), kCodes);
  h.restart();
  EXPECT_EQ(codes_of(h.dump()["reminders"]), kCodes);
}

TEST(Reminders, HalfPastNineOnTheLastOfJanuaryGivesTheFirstOfFebruaryInLocalTime) {
  testing::TempDir dir;
  // 21:30 on 31 January 2027 at UTC+01:00 is 20:30 UTC: a date taken in UTC would be off by an hour.
  const std::int64_t now = kStart + 30 * kDay + 20 * 3600000 + 30 * 60000;
  cli::Harness h({.data_dir = dir.path(), .now_ms = now, .utc_offset_minutes = 60});
  std::map<std::string, std::string> fire;
  // Kept in a named object so that the loop below walks reminders that outlive it.
  const json dump = h.dump();
  for (const json& r : dump["reminders"]) fire[r["code"]] = r["fire"];
  EXPECT_EQ(fire["NOTIFICATION_CODE_001"], "2027-02-01 21:30:00");
  EXPECT_EQ(fire["NOTIFICATION_CODE_005"], "2027-02-05 21:30:00");
  // Fifteen days after 31 January is 15 February, with the local 21:30 unchanged.
  EXPECT_EQ(fire["NOTIFICATION_CODE_0015"], "2027-02-15 21:30:00");
}

TEST(Reminders, CalendarDaysRollOverMonthsAndYears) {
  const struct {
    LocalDateTime from;
    int days;
    LocalDateTime to;
  } cases[] = {
      {{2027, 1, 31, 21, 30, 0, 0}, 1, {2027, 2, 1, 21, 30, 0, 0}},
      {{2027, 2, 28, 8, 0, 5, 250}, 1, {2027, 3, 1, 8, 0, 5, 250}},
      {{2028, 2, 28, 8, 0, 0, 0}, 1, {2028, 2, 29, 8, 0, 0, 0}},  // a leap year
      {{2027, 12, 27, 23, 59, 59, 999}, 5, {2028, 1, 1, 23, 59, 59, 999}},
      {{2027, 12, 20, 0, 0, 0, 0}, 15, {2028, 1, 4, 0, 0, 0, 0}},
      {{2027, 4, 30, 12, 0, 0, 0}, 10, {2027, 5, 10, 12, 0, 0, 0}},
  };
  // Each case must keep the time of day down to the millisecond while the date carries: 27
  // December plus 5 passes the 31st after four days and lands on 1 January of the next year.
  for (const auto& c : cases) {
    const LocalDateTime got = services::add_calendar_days(c.from, c.days);
    EXPECT_EQ(got, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.days << " -> "
                         << got.year << "-" << got.month << "-" << got.day;
  }
}

// The desktop's zone follows TZ; set for one test and put back after it.
class WithTimeZone {
 public:
  // The old value is copied before setenv, which may invalidate the pointer getenv returned. tzset
  // makes the C library take up the new zone.
  explicit WithTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  // A variable that was absent is removed again rather than set to an empty string, which would
  // not be the same state.
  ~WithTimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(Reminders, ADaylightSavingChangeKeepsTheWallClockTime) {
  // Declared before the zone object, so TZ is set before that is constructed and restored only
  // after it is destroyed.
  WithTimeZone berlin("Europe/Berlin");
  host::SystemTimeZone zone;
  const struct {
    LocalDateTime now;
    int days;
    std::int64_t hours_later;
  } cases[] = {
      {{2027, 3, 27, 21, 30, 0, 0}, 1, 23},   // clocks go forward in the night of 28 March
      {{2027, 10, 30, 21, 30, 0, 0}, 1, 25},  // and back in the night of 31 October
      {{2027, 3, 20, 9, 15, 0, 0}, 10, 10 * 24 - 1},
      {{2027, 6, 1, 9, 15, 0, 0}, 2, 48},
  };
  // In the first case 21:30 on 27 March is 20:30 UTC, but 21:30 on the 28th is 19:30 UTC, so the
  // same wall-clock time comes 23 hours later. Adding a fixed 24 hours would give 22:30.
  for (const auto& c : cases) {
    const std::int64_t now = zone.epoch_ms(c.now);
    // The round trip shows that the starting time converts both ways unchanged, so a later
    // mismatch comes from the day arithmetic.
    ASSERT_EQ(zone.local(now), c.now);
    const std::int64_t fire = services::fire_date(zone, now, c.days);
    EXPECT_EQ(fire - now, c.hours_later * 3600000) << c.now.month << "-" << c.now.day;
    EXPECT_EQ(zone.local(fire), services::add_calendar_days(c.now, c.days));
  }
}

TEST(Reminders, TheTenAndFifteenDayTextsAreFixedAndTheFirstFiveDrawEitherTextEvenly) {
  testing::TempDir dir;
  // The fixed seed makes the draws repeat from run to run, so the counts below do not vary.
  cli::Harness h({.data_dir = dir.path(), .seed = 7});
  constexpr int kRuns = 4000;
  std::map<std::string, std::map<std::string, int>> texts;
  for (int run = 0; run < kRuns; ++run) {
    h.game().reminders().reschedule_reminders();
    for (const auto& [code, r] : h.notifications().held()) ++texts[code][r.body];
  }
  // Comparing the whole map also proves that no other text was ever used for this code.
  EXPECT_EQ(texts["NOTIFICATION_CODE_0010"], (std::map<std::string, int>{{"Feeling lucky to Brightdraw today?", kRuns}}));
  EXPECT_EQ(texts["NOTIFICATION_CODE_0015"], (std::map<std::string, int>{{"Checked new updates in Brightdraw?", kRuns}}));
  for (int i = 0; i < 5; ++i) {
    const auto& drawn = texts[kCodes[static_cast<std::size_t>(i)]];
    // Exactly two texts must have appeared, which also keeps the at() calls below from throwing on
    // a missing one.
    ASSERT_EQ(drawn.size(), 2u) << kCodes[static_cast<std::size_t>(i)];
    // 4000 fair draws stay within 45-55 % far beyond six standard deviations.
    EXPECT_NEAR(drawn.at(kLeaderBoardText), kRuns / 2, kRuns / 20) << kCodes[static_cast<std::size_t>(i)];
    EXPECT_EQ(drawn.at(kLeaderBoardText) + drawn.at(kDailyBonusText), kRuns);
  }
}

TEST(Reminders, TheDrawSplitsTheUnitIntervalInHalves) {
  testing::TempDir dir;
  cli::Harness h({.data_dir = dir.path()});
  const struct {
    double u;
    const std::string& text;
  } cases[] = {{0.0, kLeaderBoardText}, {0.4999, kLeaderBoardText}, {0.5, kDailyBonusText}, {0.9999, kDailyBonusText}};
  for (const auto& c : cases) h.random().queue(platform::RandomPurpose::Reminder, c.u);
  // Five reminders draw a text but only four values are under test; this one serves the fifth
  // draw.
  h.random().queue(platform::RandomPurpose::Reminder, 0.0);
  h.game().reminders().reschedule_reminders();
  const auto& held = h.notifications().held();
  // The held reminders stand in scheduling order, so index i received the i-th queued value. The
  // value 0.5 itself belongs to the upper half and gives the daily bonus text.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(held[i].second.body, cases[i].text) << cases[i].u;
}

}  // namespace
}  // namespace brightdraw
