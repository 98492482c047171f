// Game-services sign-in and the leaderboard: the sign-in answer kept in the profile, the score post,
// the tables' leaderboard button, and the pointing hand that invites the player, once, to open the
// leaderboard after the third win of a run when signed in and online.
#pragma once

#include <cstdint>
#include <string>

#include "app/component.h"
#include "app/feature_links.h"
#include "platform/game_services_client.h"
#include "platform/http.h"

namespace brightdraw::services {

inline constexpr int kHandAnimationPictures = 12;

class GameServices final : public app::Component, public app::LeaderboardLink {
 public:
  using Component::Component;

  void build_stage(app::Stages& stages) override;
  void dump(nlohmann::json& fields) const override;

  // The title's sign-in button: the client fetched, its events attached, initialised (signs in by itself).
  void init();
  // Title set-up: offline until a probe says otherwise; `LEADERBOARD_ID` from configuration.
  void set_leaderboard_id();
  void setup_lobby();  // `leader_board_click_var` = 0
  void setup_table();  // the hand hidden and passing touches through; `leaderboard_btn` armed

  // The single game-services client, created on first use and shared with the interstitial adverts.
  platform::GameServicesClient& client() override;

  void on_game_services_answer(platform::GameServicesResponse response);  // `onGooglePlayGames`
  void show_leaderboard();                                                // `display_leaderboard`
  void probe_network() override;
  void on_network_reachable();       // `internet_enable_fun`
  void on_network_io_error();        // `ioerror_internet_enable_fun`
  void on_network_security_error();  // `SecurityErrorEvent_internet_enable_fun`
  // The score post at the deal-again press: the run's winnings, answer not awaited.
  void submit_score(std::int64_t winning_earned) override;

  int leader_board_click_var = 0;
  // Title set-up: the network is not known to be there.
  void forget_connection() { net_connection_var = false; }
  bool net_connection_var = false;
  std::string LEADERBOARD_ID;

 private:
  bool client_created_ = false;
};

}  // namespace brightdraw::services
