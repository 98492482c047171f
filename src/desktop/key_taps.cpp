// Which elements each key touches, and touching them the way a finger does.
#include "desktop/key_taps.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "table/table_layout.h"

namespace brightdraw::desktop {

namespace {

// A card slot's names on the three tables (card_N, or card_1N on the deuces table).
std::vector<std::string> card_slot(int n) { return {"card_" + std::to_string(n), "card_1" + std::to_string(n)}; }

bool shown(const engine::Stage& stage, const char* name) {
  const engine::Element* e = stage.find(name);
  return e && e->shown();
}

// The panels Escape closes before it is the back key, top-most first; each with the element that
// closes it.
std::vector<std::string> closers(const engine::Stage& stage) {
  std::vector<std::string> out;
  if (shown(stage, table::element::kPayTableInfo)) out.emplace_back(table::element::kClosingPay);
  if (shown(stage, "help_page")) out.emplace_back("close_help");
  if (shown(stage, "get_freechips_page")) out.emplace_back("get_freechips_close");
  if (shown(stage, "spin_page")) out.emplace_back("remove_butn");
  if (shown(stage, "ranked_holds")) out.emplace_back("ranked_holds_close");
  // The chips pull-down, out of its resting place, closes with a touch on the felt.
  if (const engine::Element* pull_down = stage.find(table::element::kChipsButton);
      pull_down && pull_down->y != table::kPullDownClosed.y) {
    for (const char* felt : {"bg_image", "bg_image_1", "bg_image_2"}) out.emplace_back(felt);
  }
  return out;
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
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return closers(stage);
  // P opens the pay table, and closes it again.
  if (code == SDLK_p) return {shown(stage, kPayTableInfo) ? kClosingPay : kPayTable};
  for (const KeyTouches& touches : kTouches) {
    if (std::find(touches.keys.begin(), touches.keys.end(), code) != touches.keys.end()) return touches.elements;
  }
  return {};
}

std::optional<engine::Point> reach_point(const engine::Stage& stage, const engine::Element& element) {
  if (!element.shown()) return std::nullopt;
  const engine::Point c = element.absolute_centre();
  if (stage.hit_test(c) == &element) return c;
  // Something lies over the centre: the nearest free spot on a grid over the element, if any.
  constexpr int kGrid = 8;
  const double w = element.width * std::abs(element.scale_x);
  const double h = element.height * std::abs(element.scale_y);
  std::optional<engine::Point> best;
  double best_distance = 0;
  for (int i = 0; i <= kGrid; ++i) {
    for (int j = 0; j <= kGrid; ++j) {
      const engine::Point p{c.x + w * (i / double(kGrid) - 0.5) * 0.98, c.y + h * (j / double(kGrid) - 0.5) * 0.98};
      const double distance = std::hypot(p.x - c.x, p.y - c.y);
      if (stage.hit_test(p) == &element && (!best || distance < best_distance)) {
        best = p;
        best_distance = distance;
      }
    }
  }
  return best;
}

bool tap_first(engine::Stage& stage, engine::Input& input, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const engine::Element* element = stage.find(name);
    if (!element) continue;
    if (const std::optional<engine::Point> at = reach_point(stage, *element)) {
      input.press(stage, *at);
      input.release(stage, *at);
      return true;
    }
  }
  return false;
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
