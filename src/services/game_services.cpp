// Sign-in, the score post, the leaderboard button and the connectivity probe behind the hand prompt.
#include "services/game_services.h"

#include "app/game_context.h"
#include "app/named_handler.h"
#include "services/game_services_layout.h"

namespace brightdraw::services {

using app::Screen;
using engine::Point;

// The game services' handlers, by their given names.
namespace handler {
// Ties the leaderboard button, the network probe and the pointing hand together through a few
// flags and two profile keys. The sign-in answer is stored in the profile, and a button press sets
// leader_board_click_var, starts a probe and opens the leaderboard. When a probe succeeds, those
// values decide whether the press is recorded or the hand is shown. set_leaderboard_id has to run
// before scores are posted or the leaderboard is opened, as both send LEADERBOARD_ID as it stands.
constexpr app::NamedHandler<void (GameServices::*)()> show_leaderboard{"display_leaderboard",
                                                                       &GameServices::show_leaderboard};
}  // namespace handler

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
  // Records only that the client has been asked for, which dump reports; the client itself comes
  // from the ports.
  client_created_ = true;
  return *game_.ports().game_services;
}

void GameServices::init() {
  platform::GameServicesClient& services = client();
  // Attached before init, so that no sign-in answer can arrive without a handler.
  services.set_event_handler([this](platform::GameServicesResponse response) { on_game_services_answer(response); });
  services.init(platform::GameServicesOptions{});
}

void GameServices::on_game_services_answer(platform::GameServicesResponse response) {
  using platform::GameServicesResponse;
  // Other responses leave the stored sign-in answer as it was.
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
  app::attach(stage.get(leaderboard::kLeaderboardBtn).on_down, *this, handler::show_leaderboard);
}

void GameServices::show_leaderboard() {
  game_.click();
  game_.sounds().effect("popupdouble_sound", game_.run.sound_var);
  // Looked up with find and tested, so a stage without the hand is passed over.
  if (engine::Element* hand = game_.current_stage().find(leaderboard::kHandAnimation)) hand->visible = false;
  // Set before the probe, because the probe's answer reads it to tell a press from an invitation.
  leader_board_click_var = 1;
  probe_network();
  game_.close_chips_pull_down();
  // Asked at once, whatever the probe's outcome and whatever the sign-in state.
  client().show_leaderboard(LEADERBOARD_ID);
}

void GameServices::probe_network() {
  // The callback holds this, so the component must outlive the request.
  game_.ports().http->get_text(game_.config().connectivity_probe_url, [this](platform::HttpOutcome outcome) {
    switch (outcome) {
      case platform::HttpOutcome::Completed:
        on_network_reachable();
        break;
      case platform::HttpOutcome::IoError:
        on_network_io_error();
        break;
      case platform::HttpOutcome::SecurityError:
        on_network_security_error();
        break;
    }
  });
}

void GameServices::on_network_reachable() {
  net_connection_var = true;
  app::KeyValueStore& profile = game_.profile();
  const bool signed_in = profile.number("google_play_connection_var") == 1;
  // The flag stays 1 until setup_lobby, so later probes before then also take this branch and do
  // not show the hand.
  if (leader_board_click_var == 1) {
    if (signed_in) {
      // The test below asks only whether this key exists, so writing it ends the invitations for
      // good. A press while signed out does not write it, and the hand can still appear later.
      profile.set("leader_board_popup_var", 1);
      profile.write();
    }
    return;
  }
  if (!profile.has("leader_board_popup_var") && signed_in) {
    // The answer may come after the player has moved on, so the hand is sought on the stage
    // current now.
    if (engine::Element* hand = game_.current_stage().find(leaderboard::kHandAnimation)) {
      hand->visible = true;
      hand->play_from(1);
    }
  }
}

void GameServices::on_network_io_error() { net_connection_var = false; }

void GameServices::on_network_security_error() { net_connection_var = false; }

// Posts whatever the stored sign-in answer or the last probe says; neither is consulted here.
void GameServices::submit_score(std::int64_t winning_earned) { client().submit_score(LEADERBOARD_ID, winning_earned); }

void GameServices::dump(nlohmann::json& fields) const {
  fields["leader_board_click_var"] = leader_board_click_var;
  fields["net_connection_var"] = net_connection_var;
  fields["LEADERBOARD_ID"] = LEADERBOARD_ID;
  fields["game_services"] = client_created_;
}

}  // namespace brightdraw::services
