// The free-chips page `get_freechips_page` on the lobby and the three tables: its layout, the lobby's
// `free_chips` button, and the steps its reward panels share (coin pictures, the claim's credit).
#pragma once

#include <cstdint>

#include "app/screen.h"

namespace brightdraw::app {
class GameContext;
class Stages;
}  // namespace brightdraw::app
namespace brightdraw::engine {
class Element;
class Stage;
}  // namespace brightdraw::engine

namespace brightdraw::bonus {

inline constexpr app::Screen kFreeChipsPageScreens[] = {app::Screen::Lobby, app::Screen::JacksOrBetter,
                                                        app::Screen::JokersWild, app::Screen::DeucesWild};

// Adds the page (hidden) to the four stages and the `free_chips` button to the lobby.
void build_free_chips_page(app::Stages& stages);

// The showing stage when it carries the page (lobby or a table); null on the splash and title, where
// an answer that arrives late has nothing to show.
[[nodiscard]] engine::Stage* page_stage(app::GameContext& game);

// A coin animation at rest (picture 1, hidden) and after a claim (picture 2, shown).
void coins_at_rest(engine::Element& coins);
void coins_shown(engine::Element& coins);

// A claim's credit: the one credit rule, and on a table the reward-blink flag.
void credit_reward(app::GameContext& game, std::int64_t chips);

}  // namespace brightdraw::bonus
