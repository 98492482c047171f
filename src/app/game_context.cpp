// The context's own few rules: the click, the pull-down of the table showing, the screen shown.
#include "app/game_context.h"

namespace brightdraw::app {

GameContext::GameContext(engine::EventLoop& loop, Ports ports, Config config)
    : loop_(loop), ports_(ports), config_(std::move(config)), sounds_(*ports.sound) {}

void GameContext::click() { sounds_.effect("click_effect", run.sound_var); }

void GameContext::close_chips_pull_down() {
  if (table_showing()) links.table->close_chips_pull_down();
}

KeyValueStore& GameContext::settings() {
  if (!settings_) settings_ = std::make_unique<KeyValueStore>(*ports_.store_files, kSettingsStore);
  return *settings_;
}

void GameContext::show(Screen s) {
  screen_ = s;
  loop_.set_animated_stage(&stages_.of(s));
}

void GameContext::open_profile() {
  // Every chip lives in this file: one that is there but out of reach stops the start rather than
  // being played over from a fresh balance that would vanish with the run.
  profile_ = std::make_unique<KeyValueStore>(*ports_.store_files, kProfileStore, KeyValueStore::IfCannotOpen::Refuse);
  wallet_.use_profile(*profile_);
}

}  // namespace brightdraw::app
