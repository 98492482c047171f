// Sign-in, the score post, the leaderboard button and the connectivity probe behind the hand prompt.
#include "services/game_services.h"

#include "app/game_context.h"
#include "services/game_services_layout.h"

namespace brightdraw::services {

using app::Screen;
using engine::Point;

void GameServices::build_stage(app::Stages& stages) {
  for (Screen table : {Screen::JacksOrBetter, Screen::JokersWild, Screen::DeucesWild}) {
    engine::Stage& stage = stages.of(table);
    stage.add("", leaderboard::kLeaderboardBtn, Point{350, 60}, 110, 80);
    // Points up at the button from below it; drawn over the cards, it never takes a touch.
    engine::Element& hand =
        stage.add("", leaderboard::kHandAnimation, Point{350, 150}, 90, 100, kHandAnimationPictures);
    hand.visible = false;
    hand.ignores_touches = true;
  }
}

platform::GameServicesClient& GameServices::client() {
  client_created_ = true;
  return *game_.ports().game_services;
}

void GameServices::init() {
  platform::GameServicesClient& services = client();
  services.set_event_handler([this](platform::GameServicesResponse response) { onGooglePlayGames(response); });
  services.init(platform::GameServicesOptions{});
}

void GameServices::onGooglePlayGames(platform::GameServicesResponse response) {
  using platform::GameServicesResponse;
  if (response != GameServicesResponse::SignInSucceeded && response != GameServicesResponse::SignInFailed) return;
  game_.profile().set("google_play_connection_var", response == GameServicesResponse::SignInSucceeded ? 1 : 0);
  game_.profile().write();
}

void GameServices::set_leaderboard_id() {
  net_connection_var = false;
  LEADERBOARD_ID = game_.config().leaderboard_id;
}

void GameServices::setup_lobby() { leader_board_click_var = 0; }

void GameServices::setup_table() {
  engine::Stage& stage = game_.current_stage();
  engine::Element& hand = stage.get(leaderboard::kHandAnimation);
  hand.visible = false;
  hand.ignores_touches = true;
  stage.get(leaderboard::kLeaderboardBtn).on_down.attach("display_leaderboard", [this](auto&) {
    display_leaderboard();
  });
}

void GameServices::display_leaderboard() {
  game_.click();
  game_.sounds().effect("popupdouble_sound", game_.run.sound_var);
  if (engine::Element* hand = game_.current_stage().find(leaderboard::kHandAnimation)) hand->visible = false;
  leader_board_click_var = 1;
  check_network_fun();
  game_.close_chips_pull_down();
  // Asked at once, whatever the probe's outcome and whatever the sign-in state.
  client().show_leaderboard(LEADERBOARD_ID);
}

void GameServices::check_network_fun() {
  game_.ports().http->get_text(game_.config().connectivity_probe_url, [this](platform::HttpOutcome outcome) {
    switch (outcome) {
      case platform::HttpOutcome::Completed: internet_enable_fun(); break;
      case platform::HttpOutcome::IoError: ioerror_internet_enable_fun(); break;
      case platform::HttpOutcome::SecurityError: SecurityErrorEvent_internet_enable_fun(); break;
    }
  });
}

void GameServices::internet_enable_fun() {
  net_connection_var = true;
  app::KeyValueStore& profile = game_.profile();
  const bool signed_in = profile.number("google_play_connection_var") == 1;
  if (leader_board_click_var == 1) {
    if (signed_in) {
      profile.set("leader_board_popup_var", 1);
      profile.write();
    }
    return;
  }
  if (!profile.has("leader_board_popup_var") && signed_in) {
    if (engine::Element* hand = game_.current_stage().find(leaderboard::kHandAnimation)) {
      hand->visible = true;
      hand->play_from(1);
    }
  }
}

void GameServices::ioerror_internet_enable_fun() { net_connection_var = false; }

void GameServices::SecurityErrorEvent_internet_enable_fun() { net_connection_var = false; }

void GameServices::submit_score(std::int64_t winning_earned) { client().submit_score(LEADERBOARD_ID, winning_earned); }

void GameServices::dump(nlohmann::json& fields) const {
  fields["leader_board_click_var"] = leader_board_click_var;
  fields["net_connection_var"] = net_connection_var;
  fields["LEADERBOARD_ID"] = LEADERBOARD_ID;
  fields["game_services"] = client_created_;
}

}  // namespace brightdraw::services
