// Identifiers and addresses issued for the outside services, set by whoever builds the game. They are
// read from one JSON configuration file; every value has a default, so the file may leave any out.
#pragma once

#include <string>

namespace brightdraw::app {

struct Config {
  std::string leaderboard_id = "brightdraw_chips_won";
  std::string connectivity_probe_url = "https://clients3.google.com/generate_204";
  std::string interstitial_ad_unit = "brightdraw-interstitial-sandbox";
  std::string facebook_app_id = "brightdraw-facebook-sandbox";
  std::string store_page_url = "https://play.google.com/store/apps/details?id=games.brightdraw";
  std::string feedback_form_url = "https://brightdraw.games/feedback";
  std::string video_app_id = "brightdraw-video-sandbox";
  std::string video_zone_id = "brightdraw-video-zone";
  // How the desktop's stand-in services answer: "succeed" or "fail" a sign-in; adverts that
  // "fill", find "no_fill" (the load fails), or "error" (the client refuses the request).
  std::string sandbox_sign_in = "succeed";
  std::string sandbox_ad = "fill";
  // The stand-in Facebook and rewarded video of the desktop: "ask" shows their dialogs (the friends
  // request reads the local friends file); "fail", "cancel" or "never" answer that way instead;
  // the video may also be "unavailable". A completed sandbox video announces this reward.
  std::string sandbox_facebook_login = "ask";
  std::string sandbox_facebook_share = "ask";
  std::string sandbox_facebook_friends = "ask";  // ask, fail or never
  std::string sandbox_facebook_invite = "ask";
  std::string sandbox_video = "ask";
  std::string sandbox_video_reward_name = "credits";
  std::string sandbox_video_reward_amount = "1";
};

// Reads a configuration file (a JSON object of string values under the field names above). Unknown
// or repeated keys, values that are not strings, sandbox values outside their choices, a file over
// 64 KiB and a value over 2 KiB are errors: a mistyped setting should not pass unnoticed.
// Throws std::runtime_error with a message that names the file and the key.
Config load_config(const std::string& path);

}  // namespace brightdraw::app
