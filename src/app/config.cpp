// Parsing of the configuration file.
#include "app/config.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace brightdraw::app {

Config load_config(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read configuration file " + path);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) throw std::runtime_error("configuration file " + path + " is not a JSON object");

  Config config;
  const std::map<std::string, std::string*> fields = {
      {"leaderboard_id", &config.leaderboard_id},
      {"connectivity_probe_url", &config.connectivity_probe_url},
      {"interstitial_ad_unit", &config.interstitial_ad_unit},
      {"facebook_app_id", &config.facebook_app_id},
      {"store_page_url", &config.store_page_url},
      {"feedback_form_url", &config.feedback_form_url},
      {"video_app_id", &config.video_app_id},
      {"video_zone_id", &config.video_zone_id},
      {"sandbox_sign_in", &config.sandbox_sign_in},
      {"sandbox_ad", &config.sandbox_ad},
      {"sandbox_facebook_login", &config.sandbox_facebook_login},
      {"sandbox_facebook_share", &config.sandbox_facebook_share},
      {"sandbox_facebook_friends", &config.sandbox_facebook_friends},
      {"sandbox_facebook_invite", &config.sandbox_facebook_invite},
      {"sandbox_video", &config.sandbox_video},
      {"sandbox_video_reward_name", &config.sandbox_video_reward_name},
      {"sandbox_video_reward_amount", &config.sandbox_video_reward_amount},
  };
  const std::map<std::string, std::vector<std::string>> choices = {
      {"sandbox_sign_in", {"succeed", "fail"}},
      {"sandbox_ad", {"fill", "no_fill", "error"}},
      {"sandbox_facebook_login", {"ask", "fail", "cancel", "never"}},
      {"sandbox_facebook_share", {"ask", "fail", "cancel", "never"}},
      {"sandbox_facebook_friends", {"ask", "fail", "never"}},
      {"sandbox_facebook_invite", {"ask", "fail", "cancel", "never"}},
      {"sandbox_video", {"ask", "fail", "cancel", "never", "unavailable"}},
  };
  for (const auto& [key, value] : json.items()) {
    auto field = fields.find(key);
    if (field == fields.end()) throw std::runtime_error("configuration file " + path + ": unknown key \"" + key + "\"");
    if (!value.is_string()) throw std::runtime_error("configuration file " + path + ": \"" + key + "\" must be a string");
    *field->second = value.get<std::string>();
    if (auto allowed = choices.find(key); allowed != choices.end() &&
        std::find(allowed->second.begin(), allowed->second.end(), *field->second) == allowed->second.end()) {
      throw std::runtime_error("configuration file " + path + ": \"" + key + "\" cannot be \"" + *field->second + "\"");
    }
  }
  return config;
}

}  // namespace brightdraw::app
