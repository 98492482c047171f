// What the soak looks at after every event: the screen, the fields the ledger reads, the balance in
// memory and on the disk, and the state of a few controls of the screen showing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/harness.h"

namespace brightdraw::soak {

// A control of the screen showing, as it was when the view was taken.
struct Control {
  bool shown = false;    // it and every parent visible
  bool visible = false;  // its own flag
  int face = 0;
  std::vector<std::string> handlers;  // tap and touch-down
};

struct GameView {
  app::Screen screen = app::Screen::Splash;
  engine::Millis now = 0;
  bool ended = false;
  nlohmann::json fields;
  std::optional<std::int64_t> profile_score;
  std::optional<std::int64_t> disk_score;
  std::int64_t invite_rewards = 0;
  bool rated = false;  // "Rate_app_var" is 1
  std::map<std::string, Control> controls;  // the ledger's controls and the table's card slots
  std::vector<std::string> slots;           // the table's five card slots, in order

  static GameView of(cli::Harness& h);

  [[nodiscard]] bool table() const { return app::is_table(screen); }
  [[nodiscard]] std::int64_t field(const char* name) const;
  [[nodiscard]] double number(const char* name) const;
  // Shown on screen, and whether a handler of that name is attached (tap or touch-down).
  [[nodiscard]] bool shown(const std::string& element) const;
  [[nodiscard]] bool visible(const std::string& element) const;
  [[nodiscard]] bool armed(const std::string& element, const std::string& handler) const;
  [[nodiscard]] int face(const std::string& element) const;
};

}  // namespace brightdraw::soak
