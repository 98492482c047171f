/*
 * Serves a fixed list of starting players, highest score first, as a span over static storage.
 */
#include "sandbox/leaderboard.h"

namespace brightdraw::sandbox {

std::span<const HousePlayer> house_players() {
  static constexpr HousePlayer kHousePlayers[] = {
      {"Lucky Seven", 12500}, {"Full House Fran", 6400}, {"Deuce Bigalow", 2750}, {"Kicker", 900}, {"Low Pair", 150}};
  return kHousePlayers;
}

}  // namespace brightdraw::sandbox
