// A run brought to the lobby at noon UTC, with the steps the free-chips page's scenarios share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/screen_controller.h"
#include "cli/harness.h"
#include "engine/stage.h"
#include "support/temp_dir.h"

namespace brightdraw::social {

inline constexpr std::int64_t kDayMs = 86'400'000;
inline constexpr std::int64_t kNoon = 1798761600000 + kDayMs / 2;  // 2027-01-01 12:00 UTC
inline constexpr std::int64_t kNoonDay = 1798761600000 / kDayMs + 1;

struct SocialScenario : ::testing::Test {
  testing::TempDir dir;
  cli::Harness h{{.data_dir = dir.path(), .now_ms = kNoon, .config = {}}};

  void SetUp() override {
    h.wait(2500);
    h.tap("login");
    // The day's bonus wheel pops up over the lobby at the first entry; these scenarios start without it.
    if (shown("spin_page")) {
      h.tap("remove_butn");
      h.wait(600);
    }
  }

  engine::Element& el(const std::string& name) { return h.game().current_stage().get(name); }
  bool shown(const std::string& name) { return el(name).shown(); }
  std::int64_t profile(const std::string& key) { return h.game().profile().number(key).value_or(-1); }
  nlohmann::json on_disk(const std::string& store) {
    const auto bytes = h.store_files().read(store);
    return bytes ? nlohmann::json::parse(*bytes) : nlohmann::json(nullptr);
  }
  nlohmann::json stored_ids() { return on_disk("Invite_Friends")["array"]; }
  void say(const std::string& service, const std::vector<std::string>& words) { h.answer(service, words); }
  std::vector<std::string> calls() { return h.calls().take(); }

  // Opens the page and lets its pop-open finish.
  void open_page() {
    h.tap("free_chips");
    h.wait(520);
  }
  // A share pressed, logged in, posted and claimed, to the end of its 2200 ms.
  void share_and_claim() {
    h.down("shareGame");
    say("facebook", {"login", "ok"});
    say("facebook", {"share", "made"});
    h.wait(500);
    h.tap("claim_1");
    h.wait(2200);
  }
  // The invite button to the open dialog: logged in, the friends who play answered.
  void invite_with_friends_playing(const std::vector<std::string>& playing) {
    h.tap("invaiting");
    say("facebook", {"login", "ok"});
    std::vector<std::string> words = {"friends"};
    words.insert(words.end(), playing.begin(), playing.end());
    say("facebook", words);
  }
  void invite(const std::vector<std::string>& playing, const std::vector<std::string>& invited) {
    invite_with_friends_playing(playing);
    std::vector<std::string> words = {"invite"};
    words.insert(words.end(), invited.begin(), invited.end());
    say("facebook", words);
  }
};

}  // namespace brightdraw::social
