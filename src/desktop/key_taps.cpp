// Which elements each key touches, and touching them the way a finger does.
#include "desktop/key_taps.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "frontend/panel_closers.h"
#include "table/table_layout.h"

namespace brightdraw::desktop {

namespace {

// A card slot's names on the three tables (card_N, or card_1N on the deuces table).
std::vector<std::string> card_slot(int n) { return {"card_" + std::to_string(n), "card_1" + std::to_string(n)}; }

bool shown(const engine::Stage& stage, const char* name) {
  const engine::Element* e = stage.find(name);
  return e && e->shown();
}

}  // namespace

std::vector<std::string> elements_for_key(SDL_Keycode code, const engine::Stage& stage) {
  using namespace table::element;
  struct KeyTouches {
    std::vector<SDL_Keycode> keys;
    std::vector<std::string> elements;
  };
  static const std::vector<KeyTouches> kTouches = {
      {{SDLK_1, SDLK_KP_1}, card_slot(1)},
      {{SDLK_2, SDLK_KP_2}, card_slot(2)},
      {{SDLK_3, SDLK_KP_3}, card_slot(3)},
      {{SDLK_4, SDLK_KP_4}, card_slot(4)},
      {{SDLK_5, SDLK_KP_5}, card_slot(5)},
      {{SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER}, {kDeal, "login"}},
      {{SDLK_UP, SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS}, {kBetPlus}},
      {{SDLK_DOWN, SDLK_MINUS, SDLK_KP_MINUS}, {kBetMinus}},
      {{SDLK_d}, {kDoubleUp}},
      {{SDLK_s, SDLK_LEFT}, {kSmall}},
      {{SDLK_b, SDLK_RIGHT}, {kBig}},
      {{SDLK_c}, {kCollect}},
      {{SDLK_h}, {"hint_switch"}},
      {{SDLK_m}, {"sound_yes", "sound_no"}},
  };
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return frontend::panel_closers(stage);
  // P opens the pay table, and closes it again.
  if (code == SDLK_p) return {shown(stage, kPayTableInfo) ? kClosingPay : kPayTable};
  for (const KeyTouches& touches : kTouches) {
    if (std::find(touches.keys.begin(), touches.keys.end(), code) != touches.keys.end()) return touches.elements;
  }
  return {};
}

int scroll_steps_for_key(SDL_Keycode code) {
  switch (code) {
    case SDLK_UP:
      return -1;
    case SDLK_DOWN:
      return 1;
    case SDLK_PAGEUP:
      return -10;
    case SDLK_PAGEDOWN:
      return 10;
    default:
      return 0;
  }
}

bool drag_help_text(engine::Stage& stage, engine::Input& input, int steps) {
  // The lists dragged in steps, each with the window it is seen through: the help text and the
  // trainer's list of holds.
  static const std::pair<const char*, const char*> kScrolled[] = {{"help_1", "help_mask"},
                                                                  {"ranked_holds_list", "ranked_holds_mask"}};
  const auto reachable = [&](const std::pair<const char*, const char*>& scrolled) {
    const engine::Element* list = stage.find(scrolled.first);
    const engine::Element* window = stage.find(scrolled.second);
    return list && window && window->shown() && stage.hit_test(window->absolute_centre()) == list;
  };
  const auto* scrolled = std::find_if(std::begin(kScrolled), std::end(kScrolled), reachable);
  if (scrolled == std::end(kScrolled) || steps == 0) return false;
  const engine::Point at = stage.get(scrolled->second).absolute_centre();
  // The scroller steps once per move, towards the side of the press point the finger is on: a
  // finger dragging up reads on down the text.
  const double towards = steps > 0 ? -1 : 1;
  input.press(stage, at);
  for (int i = 0; i < std::abs(steps); ++i) input.move(stage, {at.x, at.y + towards * 10});
  input.release(stage, {at.x, at.y + towards * 10});
  return true;
}

}  // namespace brightdraw::desktop
