// The game context: what every feature may use — the loop with its timers and tweens, the input, the
// six screens' stages, the profile and the wallet, the sound board, the ports, the configuration, the
// run state and the links to other features. Features take the context, never the shell.
#pragma once

#include <memory>

#include "app/config.h"
#include "app/feature_links.h"
#include "app/key_value_store.h"
#include "app/ports.h"
#include "app/run_state.h"
#include "app/screen.h"
#include "app/sound_board.h"
#include "app/stages.h"
#include "app/wallet.h"
#include "engine/event_loop.h"
#include "engine/input.h"

namespace brightdraw::app {

class GameContext {
 public:
  GameContext(engine::EventLoop& loop, Ports ports, Config config);
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  engine::EventLoop& loop() { return loop_; }
  engine::TimerRegistry& timers() { return loop_.timers(); }
  engine::Tweens& tweens() { return loop_.tweens(); }
  engine::Input& input() { return input_; }
  Stages& stages() { return stages_; }
  engine::Stage& stage(Screen s) { return stages_.of(s); }
  engine::Stage& current_stage() { return stages_.of(screen_); }
  [[nodiscard]] Screen screen() const { return screen_; }
  [[nodiscard]] bool table_showing() const { return is_table(screen_); }

  // The profile store, opened afresh by every splash.
  KeyValueStore& profile() { return *profile_; }
  [[nodiscard]] bool profile_open() const { return profile_ != nullptr; }
  // The settings store, opened at first use; a damaged one starts empty and the defaults apply.
  KeyValueStore& settings();
  Wallet& wallet() { return wallet_; }
  [[nodiscard]] const Wallet& wallet() const { return wallet_; }

  SoundBoard& sounds() { return sounds_; }
  Ports& ports() { return ports_; }
  [[nodiscard]] const Config& config() const { return config_; }
  RunState run;
  FeatureLinks links;

  // The click rule: the click effect, if the sound is on.
  void click();
  // `go_back_position` of the table showing, if one shows.
  void close_chips_pull_down();
  // Touch input as single touch points (a finger acts as one pointer).
  void use_single_touch_points() { single_touch_points_ = true; }
  [[nodiscard]] bool single_touch_points() const { return single_touch_points_; }

 protected:
  // The screen shown from now on (its set-up is the shell's).
  void show(Screen s);
  // The splash opens the profile and the wallet keeps its balance there.
  void open_profile();

 private:
  engine::EventLoop& loop_;
  Ports ports_;
  Config config_;
  engine::Input input_;
  Stages stages_;
  SoundBoard sounds_;
  Screen screen_ = Screen::Splash;
  std::unique_ptr<KeyValueStore> profile_;
  std::unique_ptr<KeyValueStore> settings_;
  Wallet wallet_;
  bool single_touch_points_ = false;
};

}  // namespace brightdraw::app
