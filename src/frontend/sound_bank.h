// Every sound resource of the game, synthesised: the effects and the background tune, as 16-bit
// stereo at 44.1 kHz, by resource name (click_sound, cards_sound, ..., bg2).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brightdraw::frontend {

using SoundBank = std::map<std::string, std::vector<std::int16_t>>;

SoundBank make_sound_bank();
// The resource names the bank holds.
const std::vector<std::string>& sound_resources();

// The background tune `bg2`: a looped lounge piece with a melody (in music.cpp).
std::vector<std::int16_t> make_background_tune();
// Its length in seconds (one loop).
float background_tune_seconds();

}  // namespace brightdraw::frontend
