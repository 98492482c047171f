// A run brought to a table with a chosen balance, and the few moves the table tests repeat: deal and
// draw with chosen cards, holds, the background tap, and reading fields, elements and the disk.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/harness.h"
#include "shell/screen_controller.h"
#include "support/temp_dir.h"
#include "table/table_screen.h"

namespace brightdraw::table_testing {

using app::Screen;
using nlohmann::json;

// The per-machine facts as the tables are meant to show them.
struct Machine {
  Screen screen;
  std::array<const char*, 5> slots;
  int back_face;
  int entry_face;
  std::size_t deck_size;
};

inline constexpr Machine kJacks{Screen::JacksOrBetter, {"card_1", "card_2", "card_3", "card_4", "card_5"}, 55, 55, 52};
inline constexpr Machine kJokers{Screen::JokersWild, {"card_1", "card_2", "card_3", "card_4", "card_5"}, 56, 56, 53};
inline constexpr Machine kDeuces{Screen::DeucesWild, {"card_11", "card_12", "card_13", "card_14", "card_15"}, 54, 58, 52};
inline constexpr Machine kMachines[] = {kJacks, kJokers, kDeuces};
inline void PrintTo(const Machine& m, std::ostream* os) { *os << app::screen_name(m.screen); }

// A point on the background clear of every card, button and panel.
inline constexpr engine::Point kBackgroundSpot{640, 470};

class TableFixture : public ::testing::Test {
 protected:
  testing::TempDir dir;
  cli::Harness h{{.data_dir = dir.path(), .config = {}}};

  // From the start of the run to the lobby, the balance set, then into the table.
  void to_lobby() {
    h.wait(2500);
    h.tap("login");
    // The rating prompt of the fifth win would stand over the table; these tests play many wins.
    h.game().profile().set("Rate_app_var", 1);
  }
  void enter(const Machine& m, std::optional<std::int64_t> balance = std::nullopt) {
    to_lobby();
    if (balance) {
      h.game().profile().set("score", *balance);
      h.game().profile().write();
    }
    enter_from_lobby(m);
  }
  void enter_from_lobby(const Machine& m) {
    machine = m;
    // Through the lobby's own handler, so that no lobby pop-up stands in the way.
    switch (m.screen) {
      case Screen::JokersWild: h.game().open_jokers_wild(); break;
      case Screen::DeucesWild: h.game().open_deuces_wild(); break;
      default: h.game().open_jacks_or_better(); break;
    }
  }
  void leave() { h.tap("back_button"); }

  // Deal press with the five cards to come (after a settled hand, through the 301 ms face-down
  // pause); `settle` waits until the faces are fully open.
  void deal(std::vector<int> cards, bool settle = true) {
    const bool again = field("deal_want") == 1;
    h.random().queue_cards(cards);
    h.tap("deal");
    if (settle) h.wait(again ? 851 : 550);
  }
  void hold(std::initializer_list<int> slots) {
    for (int i : slots) h.tap(machine.slots[static_cast<std::size_t>(i)]);
  }
  void draw(std::vector<int> cards = {}, bool settle = true) {
    h.random().queue_cards(cards);
    h.tap("deal");
    if (settle) h.wait(800);
  }
  // A whole hand that keeps the five dealt cards.
  void play_hand(std::vector<int> cards) {
    deal(std::move(cards));
    hold({0, 1, 2, 3, 4});
    draw();
  }
  void set_bet(int bet) {
    while (field("bet_count").get<int>() < bet) h.down("bet_plus");
    while (field("bet_count").get<int>() > bet) h.down("bet_minus");
  }
  void tap_background() {
    h.press(kBackgroundSpot);
    h.release(kBackgroundSpot);
  }

  json fields() { return h.game().dump_fields(); }
  json field(const char* name) { return fields()[name]; }
  std::int64_t score() { return field("score").get<std::int64_t>(); }
  engine::Element& el(const std::string& name) { return h.game().current_stage().get(name); }
  engine::Element& slot(int i) { return el(machine.slots[static_cast<std::size_t>(i)]); }
  std::vector<int> faces() {
    std::vector<int> out;
    for (int i = 0; i < 5; ++i) out.push_back(slot(i).frame());
    return out;
  }
  bool armed(const std::string& element, const char* handler) {
    engine::Element& e = el(element);
    return e.on_tap.contains(handler) || e.on_down.contains(handler);
  }
  // "score" as the file on the disk holds it.
  std::int64_t disk_score() {
    const json disk = json::parse(testing::read_file(dir.file(app::kProfileStore + std::string(".json"))));
    return disk.at("score").get<std::int64_t>();
  }
  std::int64_t saved(const char* key) { return h.game().profile().number(key).value_or(-1); }

  Machine machine = kJacks;
};

// Cards named by code: blocks of 13 from 1, 14, 27, 40; rank = code mod 13 (1 ace, 0 king).
namespace hands {
inline const std::vector<int> kRoyalFlush{1, 10, 11, 12, 13};
inline const std::vector<int> kTwoPairs{2, 15, 3, 16, 30};      // 2 2 3 3 4
inline const std::vector<int> kJacksPair{11, 24, 2, 16, 31};    // J J 2 3 5
inline const std::vector<int> kNothing{2, 17, 32, 47, 10};      // 2 4 6 8 10, four suits
inline const std::vector<int> kKingsWithJoker{53, 13, 2, 16, 31};
inline const std::vector<int> kFourDeuces{2, 15, 28, 41, 5};
inline const std::vector<int> kDeuceTrips{2, 5, 18, 33, 49};    // deuce and two fives
inline const std::vector<int> kFourAces{1, 14, 27, 40, 9};
}  // namespace hands

}  // namespace brightdraw::table_testing
