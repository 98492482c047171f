// Parsing of the configuration file.
#include "app/config.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace brightdraw::app {

namespace {

// A configuration holds a few identifiers and addresses; anything larger is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// Compared with the decoded string, so an escape counts as the bytes it stands for; exactly 2048
// bytes still pass.
constexpr std::size_t kMaxValueBytes = 2048;

// A key or value as it is shown in a message: quoted, with control characters escaped.
std::string shown(const std::string& text) {
  // With the replace handler, bytes that are not UTF-8 become replacement characters; the default
  // handler would throw a JSON error in place of the message being built.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string read_capped(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read configuration file " + path);
  // One byte of room past the limit tells a file of exactly 65536 bytes, which passes, from a
  // longer one, without loading the rest of it.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read early; cutting to the count read drops the
  // padding NULs, which would otherwise reach the parser.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) {
    throw std::runtime_error("configuration file " + path + " is larger than " + std::to_string(kMaxFileBytes) +
                             " bytes");
  }
  return text;
}

// Parses the file's one object; a key given twice is refused, since only one of the two could count.
nlohmann::json parse_object(const std::string& path, const std::string& text) {
  std::set<std::string> keys;
  std::optional<std::string> repeated;
  const nlohmann::json::parser_callback_t note_keys = [&](int depth, nlohmann::json::parse_event_t event,
                                                          nlohmann::json& parsed) {
    // Depth 1 is the top object's own keys. Nested keys are not tracked, since load_config refuses
    // a value that is an object anyway.
    if (event == nlohmann::json::parse_event_t::key && depth == 1 && !keys.insert(parsed.get<std::string>()).second) {
      // The first repeat is the one reported: keys a, b, b, a name b.
      repeated = repeated.value_or(parsed.get<std::string>());
    }
    return true;
  };
  // With exceptions off, malformed text gives a discarded value, which is not an object, so the
  // next check covers syntax errors and an empty file too.
  const nlohmann::json json = nlohmann::json::parse(text, note_keys, false);
  if (!json.is_object()) throw std::runtime_error("configuration file " + path + " is not a JSON object");
  if (repeated) throw std::runtime_error("configuration file " + path + ": " + shown(*repeated) + " is given twice");
  return json;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : ", ") + word;
  return text;
}

}  // namespace

// Starts from the defaults and overwrites only the keys present. The first bad entry throws, so a
// half-filled Config is never returned.
Config load_config(const std::string& path) {
  const nlohmann::json json = parse_object(path, read_capped(path));

  Config config;
  // Maps each accepted key to its member in the local config. A new setting needs an entry here,
  // or its key is refused as unknown.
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
  // Keys not listed here take any string within the length limit, the empty one included.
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
    const std::string where = "configuration file " + path + ": " + shown(key);
    auto field = fields.find(key);
    if (field == fields.end()) throw std::runtime_error("configuration file " + path + ": unknown key " + shown(key));
    if (!value.is_string()) throw std::runtime_error(where + " must be a string");
    *field->second = value.get<std::string>();
    // Checked before the choices, so the message below never quotes an overlong value.
    if (field->second->size() > kMaxValueBytes) {
      throw std::runtime_error(where + " is longer than " + std::to_string(kMaxValueBytes) + " bytes");
    }
    // The match is exact, case included: "Fill" for sandbox_ad is refused, and the message lists
    // fill, no_fill, error.
    if (auto allowed = choices.find(key); allowed != choices.end() &&
        std::find(allowed->second.begin(), allowed->second.end(), *field->second) == allowed->second.end()) {
      throw std::runtime_error(where + " cannot be " + shown(*field->second) + " (" + joined(allowed->second) + ")");
    }
  }
  return config;
}

}  // namespace brightdraw::app
