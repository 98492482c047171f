// A run at a table with the outside services' fakes in reach: sign-in answers, probe answers, the
// calls made since the last look, and winning or losing hands on demand.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "table/table_fixture.h"

namespace brightdraw::services_testing {

using namespace table_testing;

class ServicesFixture : public TableFixture {
 protected:
  // The calls made since the last look.
  std::vector<std::string> calls() { return h.calls().take(); }
  static int count(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }

  // The title's sign-in button and the client's answer, from the start of the run.
  void sign_in_and_enter(const char* answer, const Machine& m = kJacks) {
    h.wait(2500);
    h.tap("login");
    if (answer) h.answer("signin", {answer});
    enter_from_lobby(m);
  }
  // A hand that pays on the table showing.
  void win() {
    play_hand(machine.screen == Screen::JokersWild   ? hands::kKingsWithJoker
              : machine.screen == Screen::DeucesWild ? hands::kDeuceTrips
                                                     : hands::kJacksPair);
  }
  void lose() { play_hand(hands::kNothing); }
  void wins(int n) {
    for (int i = 0; i < n; ++i) win();
  }
  bool hand_shown() { return el("hand_animation").visible; }
  std::optional<std::int64_t> stored(const char* key) { return h.game().profile().number(key); }
  // The key as the profile file on the disk holds it.
  std::optional<std::int64_t> on_disk(const char* key) {
    const json disk = json::parse(testing::read_file(dir.file(app::kProfileStore + std::string(".json"))));
    if (!disk.contains(key)) return std::nullopt;
    return disk.at(key).get<std::int64_t>();
  }
};

}  // namespace brightdraw::services_testing
