// Which resource each sound object plays.
#include "app/sound_board.h"

#include <algorithm>
#include <utility>

namespace brightdraw::app {

namespace {

// Pairs each sound's field name with its resource, the one list that lookups go through. Starting
// a sound journals the field name and hands the resource to the platform's sound port. Stopping is
// journaled too, and the journal grows until it is taken.
const std::vector<std::pair<std::string, std::string>>& table() {
  static const std::vector<std::pair<std::string, std::string>> sounds = {
      {"click_effect", "click_sound"},       {"cards_effect", "cards_sound"},
      {"win", "winning_sound"},              {"small_big_win_sound", "win9"},
      {"card_shuffl_sound", "playcardshuffle"}, {"com_back", "backbutton"},
      {"claim_sound", "win2_claim"},         {"popup_sound", "pop33"},
      {"popupdouble_sound", "pop01double"},  {"start_sound", "win6"},
      {"bg_music", "bg2"},                   {"wheel_sound", "wheel"},
  };
  return sounds;
}

}  // namespace

std::string SoundBoard::resource_of(const std::string& field) {
  for (const auto& [name, resource] : table()) {
    if (name == field) return resource;
  }
  return {};
}

const std::vector<std::string>& SoundBoard::fields() {
  // Built from the table on the first call, so a sound added there is listed here too.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& entry : table()) out.push_back(entry.first);
    return out;
  }();
  return names;
}

void SoundBoard::effect(const std::string& field, int sound_var) {
  // Any value but 1 leaves no journal entry either.
  if (sound_var != 1) return;
  journal_.push_back(field);
  sound_.play(resource_of(field), 0, 1);
}

void SoundBoard::bg_sound_page() {
  journal_.push_back("bg_music");
  sound_.play(resource_of("bg_music"), 0, 9999);
}

void SoundBoard::stop_all() {
  journal_.push_back("stop_all");
  sound_.stop_all();
}

// Leaves an empty journal behind, so no entry is handed out twice.
std::vector<std::string> SoundBoard::take_journal() { return std::exchange(journal_, {}); }

}  // namespace brightdraw::app
