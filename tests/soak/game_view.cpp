// Reading a GameView off a running harness.
#include "soak/game_view.h"

#include <algorithm>

#include "table/machine_traits.h"

namespace brightdraw::soak {

// Copies the state of a running harness into a plain snapshot, so two moments can be compared
// after the game has moved on. It takes the screen, clock, dumped fields, balances and the state
// of named controls. The lookups below it answer from those copies alone, and give zero or false
// for a name the snapshot lacks.
GameView GameView::of(cli::Harness& h) {
  GameView v;
  app::ScreenController& game = h.game();
  v.screen = game.screen();
  v.now = h.loop().now();
  v.ended = h.ended() || h.host().quit_called();
  v.fields = game.dump_fields();
  // Until the profile is open these keep their defaults, and the empty profile_score makes the
  // monkey skip its balance checks.
  if (game.profile_open()) {
    v.profile_score = game.profile().number("score");
    v.invite_rewards = game.profile().number("invite_rewards").value_or(0);
    v.rated = game.profile().number("Rate_app_var") == 1;
  }
  // Parsing with exceptions off turns a damaged file into a value that is not an object, so
  // disk_score stays empty and nothing is thrown.
  if (const auto bytes = h.store_files().read(app::kProfileStore)) {
    const nlohmann::json disk = nlohmann::json::parse(*bytes, nullptr, false);
    if (disk.is_object() && disk.contains("score") && disk["score"].is_number_integer()) {
      v.disk_score = disk["score"].get<std::int64_t>();
    }
  }
  const engine::Stage& stage = game.current_stage();
  static const char* const kControls[] = {"claim_1", "claim_2", "claim_6", "claim", "rated", "apprate",
                                          "play_button", "spin_page", "double_up", "double_nothing", "big",
                                          "small", "collect", "shuffling_card", "deal"};
  std::vector<std::string> names(std::begin(kControls), std::end(kControls));
  if (v.table()) {
    for (auto slot : table::machine_of(v.screen).slots) v.slots.emplace_back(slot);
    names.insert(names.end(), v.slots.begin(), v.slots.end());
  }
  for (const std::string& name : names) {
    const engine::Element* e = stage.find(name);
    // A control this screen lacks gets no entry, so it later reads as hidden and unarmed.
    if (!e) continue;
    Control c{e->shown(), e->visible, e->frame(), {}};
    for (const auto& n : e->on_tap.names()) c.handlers.push_back(n);
    for (const auto& n : e->on_down.names()) c.handlers.push_back(n);
    v.controls[name] = std::move(c);
  }
  return v;
}

// A fraction is cut to a whole number, so 3.4 reads as 3; number() keeps it.
std::int64_t GameView::field(const char* name) const {
  auto it = fields.find(name);
  return it != fields.end() && it->is_number() ? it->get<std::int64_t>() : 0;
}

double GameView::number(const char* name) const {
  auto it = fields.find(name);
  return it != fields.end() && it->is_number() ? it->get<double>() : 0;
}

bool GameView::shown(const std::string& element) const {
  auto it = controls.find(element);
  return it != controls.end() && it->second.shown;
}

bool GameView::visible(const std::string& element) const {
  auto it = controls.find(element);
  return it != controls.end() && it->second.visible;
}

bool GameView::armed(const std::string& element, const std::string& handler) const {
  auto it = controls.find(element);
  if (it == controls.end()) return false;
  const auto& h = it->second.handlers;
  return std::find(h.begin(), h.end(), handler) != h.end();
}

int GameView::face(const std::string& element) const {
  auto it = controls.find(element);
  return it == controls.end() ? 0 : it->second.face;
}

}  // namespace brightdraw::soak
