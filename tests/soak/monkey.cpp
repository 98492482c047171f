// The monkey's events and the checks made after each.
#include "soak/monkey.h"

#include <sstream>

#include "reliability/stage_snapshot.h"

namespace brightdraw::soak {

namespace {

// Drives a game with random events until enough virtual time has passed or a check fails. run()
// repeats act(), which rolls for an event, notes it, applies it to the harness and hands it to
// after(). There the ledger compares the previous view with the new one, the balances and the
// hidden screens are checked, and the new state becomes the baseline for the next event. Harness
// and generator share one seed, and only waits add to the virtual time counted.
constexpr size_t kRecent = 25;

// The one change allowed on a screen that is not showing: the free-chips coin shower's timer
// (2200 ms, kept running when the table is left) hides the panel and the shower of the table where
// the claim was made. It only puts things away that the next table entry puts away too.
bool only_coin_shower_put_away(int screen, const reliability::StageSnapshot& before,
                               const reliability::StageSnapshot& after) {
  if (!app::is_table(static_cast<app::Screen>(screen))) return false;
  for (const auto& [was, is] : reliability::changes(before, after)) {
    const std::string& name = is.element->name();
    // One other element, or one of these two turning visible, is enough to make the whole change a
    // fault.
    if ((name != "super_coins" && name != "timer_freechips") || is.visible) return false;
  }
  return true;
}
const std::vector<std::string> kFriends = {"101", "102", "103", "104", "105", "106"};

// Any armed control may be tapped; a player presses Deal and the game's own buttons more often than
// the exit button, which ends the run.
double tap_weight(const std::string& name) {
  // Weights are relative and an unlisted name counts as 1: with only deal and close_btn armed,
  // deal is picked 12 times in 12.05.
  static const std::map<std::string, double> kWeights = {
      {"deal", 12},   {"double_up", 6}, {"big", 6},     {"small", 6},       {"collect", 3},   {"claim", 6},
      {"claim_1", 6}, {"claim_2", 6},   {"claim_6", 6}, {"play_button", 6}, {"rated", 3},     {"login", 3},
      {"jacks_or_better", 3}, {"jokers_wild", 3}, {"deuces_wild", 3}, {"close_btn", 0.05}, {"yes", 0.2},
  };
  auto it = kWeights.find(name);
  return it == kWeights.end() ? 1.0 : it->second;
}

}  // namespace

cli::HarnessOptions Monkey::options(const std::string& data_dir, std::uint64_t seed) {
  cli::HarnessOptions o;
  o.data_dir = data_dir;
  o.seed = seed;
  return o;
}

// The first event needs something to be compared with, so both baselines are taken before anything
// runs.
Monkey::Monkey(const std::string& data_dir, std::uint64_t seed) : h_(options(data_dir, seed)), rng_(seed) {
  before_ = GameView::of(h_);
  hidden_before_ = reliability::hidden_screens(h_.game());
}

// Called before the event is applied, so the time and screen are the ones the event met, and a
// failing event is already in the report.
void Monkey::note(const std::string& what) {
  std::ostringstream line;
  line << "t=" << h_.loop().now() << " screen " << app::number(h_.game().screen()) << ": " << what;
  recent_.push_back(line.str());
  if (recent_.size() > kRecent) recent_.pop_front();
}

std::optional<std::string> Monkey::run(double hours) {
  const auto target = static_cast<engine::Millis>(hours * 3600000.0);
  // The last wait may overshoot the target, so virtual_hours can come out above the hours asked
  // for. It is set only when the run ends without a fault.
  while (virtual_ms_ < target) {
    const std::string faults = act();
    ++figures_.events;
    if (!faults.empty()) {
      std::ostringstream report;
      report << "after event " << figures_.events << " (" << virtual_ms_ / 1000 << " s of virtual time): " << faults
             << "\nlast events:\n";
      for (const auto& line : recent_) report << "  " << line << "\n";
      return report.str();
    }
  }
  figures_.virtual_hours = static_cast<double>(virtual_ms_) / 3600000.0;
  return std::nullopt;
}

std::string Monkey::act() {
  // A game that has quit is started again, as the player would.
  if (h_.ended()) {
    note("restart after quitting");
    h_.restart();
    // Lifecycle events alternate on this flag, so after a restart the next one is a deactivate.
    active_ = true;
    ++figures_.restarts;
    return after({Event::Kind::Restart, "", false});
  }
  // Out of 1000 rolls, 450 tap, 50 drag, 10 press a key, 40 change the lifecycle, 130 answer, 15
  // move the clock, 3 restart and the remaining 302 wait. Without the waits run() would not reach
  // its target.
  const auto roll = std::uniform_int_distribution<int>(0, 999)(rng_);
  if (roll < 450) return tap_something_armed();
  if (roll < 500) return drag();
  if (roll < 510) {
    static const engine::Key kKeys[] = {engine::Key::Back, engine::Key::Menu, engine::Key::Other};
    const engine::Key key = kKeys[rng_() % 3];
    note(key == engine::Key::Back ? "key back" : key == engine::Key::Menu ? "key menu" : "key other");
    h_.key(key);
    ++figures_.keys;
    return after({Event::Kind::Key, "", false});
  }
  if (roll < 550) {
    note(active_ ? "deactivate" : "activate");
    active_ ? h_.deactivate() : h_.activate();
    active_ = !active_;
    ++figures_.lifecycle;
    return after({Event::Kind::Lifecycle, "", false});
  }
  if (roll < 680) return answer();
  if (roll < 695) {
    // Mostly forward, sometimes back: the day rules meet both.
    const std::int64_t jump = std::uniform_int_distribution<std::int64_t>(-86400000, 3 * 86400000)(rng_);
    note("clock " + std::to_string(jump));
    // Only the wall clock is moved; virtual_ms_ stays put, so a jump of two days brings the run no
    // nearer its end.
    h_.wall_clock().move_by(jump);
    ++figures_.clock_jumps;
    return after({Event::Kind::Clock, "", false});
  }
  if (roll < 698) {
    note("restart");
    h_.restart();
    active_ = true;
    ++figures_.restarts;
    return after({Event::Kind::Restart, "", false});
  }
  return wait(random_wait());
}

// The bands average about 15 s a wait, and over half of that comes from the rarest, 5 to 50
// minutes at 5 rolls in 1000. Changing that band changes how many events fit in an hour.
engine::Millis Monkey::random_wait() {
  const auto roll = std::uniform_int_distribution<int>(0, 999)(rng_);
  auto between = [this](engine::Millis lo, engine::Millis hi) {
    return std::uniform_int_distribution<engine::Millis>(lo, hi)(rng_);
  };
  if (roll < 750) return between(0, 1500);
  if (roll < 970) return between(1500, 20000);
  if (roll < 995) return between(20000, 300000);
  return between(300000, 3000000);  // long enough for the 40-minute countdown now and then
}

std::string Monkey::tap_something_armed() {
  std::vector<std::string> armed;
  std::vector<double> weights;
  for (const engine::Element* e : h_.game().current_stage().in_drawing_order()) {
    if (e->shown() && (!e->on_tap.names().empty() || !e->on_down.names().empty())) {
      armed.push_back(e->name());
      weights.push_back(tap_weight(e->name()));
    }
  }
  // An empty weight list would still yield index 0, past the end of an empty vector, so the turn
  // becomes a wait.
  if (armed.empty()) return wait(random_wait());
  // The name refers to the local copy, so it stays valid for the event even if the tap changes the
  // screen.
  const std::string& name = armed[std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng_)];
  note("tap " + name);
  h_.tap(name);
  ++figures_.taps;
  return after({Event::Kind::Tap, name, false});
}

std::string Monkey::drag() {
  auto point = [this] {
    // Braces evaluate left to right, so x is drawn before y and the order of draws stays fixed for
    // a seed.
    return engine::Point{std::uniform_real_distribution<double>(0, engine::kDesignWidth)(rng_),
                         std::uniform_real_distribution<double>(0, engine::kDesignHeight)(rng_)};
  };
  const engine::Point from = point();
  note("drag from " + std::to_string(from.x) + "," + std::to_string(from.y));
  h_.press(from);
  // Between zero and five moves, each to an unrelated point, so the release can land far from the
  // press.
  for (int k = static_cast<int>(rng_() % 6); k > 0; --k) h_.move(point());
  h_.release(point());
  ++figures_.drags;
  return after({Event::Kind::Pointer, "", false});
}

std::string Monkey::answer() {
  auto some_friends = [this] {
    std::vector<std::string> ids;
    for (const auto& id : kFriends) {
      // Each id is kept one time in three, so the list can be empty. An empty friends answer is
      // still offered; an empty invite is left out below.
      if (rng_() % 3 == 0) ids.push_back(id);
    }
    return ids;
  };
  std::vector<std::vector<std::string>> choices = {
      {"facebook", "login", "ok"},        {"facebook", "login", "fail"},   {"facebook", "login", "cancel"},
      {"facebook", "share", "made"},      {"facebook", "share", "cancelled"}, {"facebook", "friends", "fail"},
      {"facebook", "invite", "none"},     {"facebook", "native-share", "no"}, {"facebook", "native-share", "yes"},
      {"facebook", "logout", "fails"},    {"facebook", "logout", "works"}, {"probe", "ok"},
      {"probe", "ioerror"},               {"signin", "ok"},                {"signin", "fail"},
      {"video", "started", "ok"},         {"video", "finished", "ok"},     {"video", "finished", "fail"},
      {"video", "reward", "credits", "5"}, {"video", "available", "zone", "yes"}, {"ad", "loaded"},
      {"ad", "opened"},                   {"ad", "closed"},                {"ad", "failed"},
      {"ad", "left"},
  };
  std::vector<std::string> friends = {"facebook", "friends"};
  for (auto& id : some_friends()) friends.push_back(id);
  choices.push_back(friends);
  std::vector<std::string> invite = {"facebook", "invite"};
  for (auto& id : some_friends()) invite.push_back(id);
  if (invite.size() > 2) choices.push_back(invite);

  const std::vector<std::string>& words = choices[rng_() % choices.size()];
  std::string text;
  // The ledger matches this joined text exactly, as in "video finished ok". Other words or another
  // separator would leave grants uncounted, and the next claim would be reported as a fault.
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  note("answer " + text);
  bool taken = true;
  try {
    h_.answer(words[0], std::vector<std::string>(words.begin() + 1, words.end()));
  } catch (const cli::HarnessError&) {
    taken = false;  // nothing was waiting for it
  }
  ++figures_.answers;
  figures_.answers_taken += taken ? 1 : 0;
  // An answer nobody took is still checked, but with answered false the ledger counts no grant for
  // it.
  return after({Event::Kind::Answer, text, taken});
}

std::string Monkey::wait(engine::Millis ms) {
  note("wait " + std::to_string(ms));
  std::string faults;
  engine::Millis left = ms;
  // A double-up call is looked at the moment its card is drawn.
  while (const auto at = ledger_.next_resolution()) {
    // With a card due in 250 ms, a wait of 1000 runs as 250, a check, then 750. That check clears
    // the pending call in the ledger, which lets the loop end.
    const engine::Millis step = *at - h_.loop().now();
    // A card due after this wait stays pending for a later one; one already overdue is settled by
    // the next check.
    if (step < 0 || step > left) break;
    h_.wait(step);
    left -= step;
    virtual_ms_ += step;
    faults += after({Event::Kind::Wait, "", false});
    if (!faults.empty()) return faults;
  }
  // This runs even with nothing left, so a wait without an earlier fault ends in a check.
  h_.wait(left);
  virtual_ms_ += left;
  return after({Event::Kind::Wait, "", false});
}

std::string Monkey::after(const Event& event) {
  const GameView now = GameView::of(h_);
  // The ledger must take in the event first, because expected() is compared with the balance just
  // below.
  std::string faults = ledger_.observe(before_, now, event);
  auto fault = [&faults](const std::string& text) { faults += (faults.empty() ? "" : "; ") + text; };
  if (now.profile_score) {
    if (*now.profile_score != ledger_.expected()) {
      fault("the balance is " + std::to_string(*now.profile_score) + ", the ledger says " + std::to_string(ledger_.expected()));
    }
    // An empty disk_score differs from any held balance, so a missing or unreadable saved score is
    // a fault too.
    if (now.disk_score != now.profile_score) {
      fault("the saved balance is " + (now.disk_score ? std::to_string(*now.disk_score) : std::string("missing")) +
            ", the profile holds " + std::to_string(*now.profile_score));
    }
    if (*now.profile_score < 0) fault("the balance is negative");
  }
  if (now.table() && now.field("score1") < 0) fault("the table balance is negative");

  const auto hidden_now = reliability::hidden_screens(h_.game());
  // A restart begins the game anew, so its hidden screens are not held against those from before
  // it.
  if (event.kind != Event::Kind::Restart) {
    for (const auto& [screen, snapshot] : hidden_now) {
      auto it = hidden_before_.find(screen);
      // A screen with no earlier snapshot passes here and is compared from the next event on.
      if (it != hidden_before_.end() && it->second != snapshot && !only_coin_shower_put_away(screen, it->second, snapshot)) {
        fault("screen " + std::to_string(screen) + " changed while not showing: " +
              reliability::changed_elements(it->second, snapshot));
      }
    }
  }
  before_ = now;
  hidden_before_ = hidden_now;
  return faults;
}

}  // namespace brightdraw::soak
