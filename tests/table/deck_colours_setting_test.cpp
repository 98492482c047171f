// The four-colour deck's switch: kept in the settings store beside the trainer's, never in the
// profile; written only when tapped; a store that is missing, holds 0, holds 1 or is damaged reads
// as off, off, on and off, and the table plays on.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "table/deck_colour_switch.h"
#include "table/table_fixture.h"
#include "table/trainer_switch.h"

namespace brightdraw::table_testing {
namespace {

// The tests put bytes in the settings file or read them back, and compare them with what the table
// shows after a player enters it. One group starts from prepared files and checks how each is
// read; the other starts without a file and checks what taps write. The file's name comes from the
// game's own store constant, so both sides work on the same file in the fixture's directory.
std::string settings_file(const testing::TempDir& dir) { return dir.file(std::string(app::kSettingsStore) + ".json"); }

struct StoredSetting {
  const char* name;
  std::optional<std::string> file;  // the settings store's bytes before the run; none: no file
  bool on;
};

// GoogleTest finds this by its name and prints the case's short name in place of the struct's raw
// bytes.
void PrintTo(const StoredSetting& s, std::ostream* os) { *os << s.name; }

class DeckColourSettingTest : public TableFixture, public ::testing::WithParamInterface<StoredSetting> {};

TEST_P(DeckColourSettingTest, ReadsTheStoredSettingAndPlaysOn) {
  // The file must be in place before the table is entered; the "missing" case writes none, which
  // differs from an empty file.
  if (GetParam().file) testing::write_file(settings_file(dir), *GetParam().file);
  enter(kJacks, 100);
  EXPECT_EQ(el(table::kFourColourSwitch).text, GetParam().on ? "4 COLOURS ON" : "4 COLOURS OFF");
  EXPECT_EQ(el(table::kFourColourSwitch).frame(), GetParam().on ? table::kSwitchOn : table::kSwitchOff);
  EXPECT_EQ(table::four_colour_deck(h.game().context()), GetParam().on);
  // The field is there only while the deck is on; off means no field at all, not a field holding
  // 0.
  EXPECT_EQ(fields().contains(table::kFourColourDeckKey), GetParam().on);
  play_hand(hands::kTwoPairs);
  EXPECT_EQ(h.hand_history().load_all().hands.size(), 1U) << "the hand is played and settled";
  EXPECT_FALSE(h.game().profile().has(table::kFourColourDeckKey));
}

// "damaged" lacks its closing brace and does not parse, while "of_another_kind" is valid JSON with
// an array where a number belongs. Both must read as off and still let a hand be played.
INSTANTIATE_TEST_SUITE_P(Stores, DeckColourSettingTest,
                         ::testing::Values(StoredSetting{"missing", std::nullopt, false},
                                           StoredSetting{"off", R"({"four_colour_deck":0})", false},
                                           StoredSetting{"on", R"({"four_colour_deck":1})", true},
                                           StoredSetting{"damaged", "{\"four_colour_deck\":1", false},
                                           StoredSetting{"of_another_kind", R"({"four_colour_deck":["1"]})", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class DeckColourSwitchTest : public TableFixture {};

TEST_F(DeckColourSwitchTest, UntouchedItWritesNothing) {
  enter(kJacks, 100);
  play_hand(hands::kNothing);
  // A whole hand has been played by now, so neither reading the missing setting nor settling a
  // hand may create the file with a default.
  EXPECT_FALSE(std::filesystem::exists(settings_file(dir)));
}

TEST_F(DeckColourSwitchTest, ItSharesTheSettingsStoreWithTheTrainerAndSurvivesARestart) {
  enter(kJacks, 100);
  h.tap(table::kFourColourSwitch);
  h.tap(table::trainer_element::kTrainerSwitch);
  EXPECT_EQ(el(table::kFourColourSwitch).text, "4 COLOURS ON");
  // Comparing the whole object shows that the second switch's write kept the first one's key and
  // that nothing else went into the store.
  EXPECT_EQ(json::parse(testing::read_file(settings_file(dir))),
            (json{{table::kFourColourDeckKey, 1}, {table::kTrainerKey, 1}}));

  h.restart();
  enter(kJacks);
  // Shown before any new tap, so the state can only have come from the file.
  EXPECT_EQ(el(table::kFourColourSwitch).text, "4 COLOURS ON");
  h.tap(table::kFourColourSwitch);
  EXPECT_EQ(el(table::kFourColourSwitch).text, "4 COLOURS OFF");
  EXPECT_FALSE(table::four_colour_deck(h.game().context()));
  // Switching off stores 0 and keeps the key, and the trainer's 1, written before the restart, is
  // still there.
  EXPECT_EQ(json::parse(testing::read_file(settings_file(dir))),
            (json{{table::kFourColourDeckKey, 0}, {table::kTrainerKey, 1}}));
}

}  // namespace
}  // namespace brightdraw::table_testing
