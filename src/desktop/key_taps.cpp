// Which elements each key touches, and touching them the way a finger does.
#include "desktop/key_taps.h"

#include <cmath>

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
  // The chips pull-down, out of its resting place, closes with a touch on the felt.
  if (const engine::Element* pull_down = stage.find(table::element::kChipsButton);
      pull_down && pull_down->y != table::kPullDownClosed.y) {
    for (const char* felt : {"bg_image", "bg_image_1", "bg_image_2"}) out.emplace_back(felt);
  }
  return out;
}

}  // namespace

std::vector<std::string> elements_for_key(SDL_Keycode code, const engine::Stage& stage) {
  switch (code) {
    case SDLK_1:
    case SDLK_KP_1:
      return card_slot(1);
    case SDLK_2:
    case SDLK_KP_2:
      return card_slot(2);
    case SDLK_3:
    case SDLK_KP_3:
      return card_slot(3);
    case SDLK_4:
    case SDLK_KP_4:
      return card_slot(4);
    case SDLK_5:
    case SDLK_KP_5:
      return card_slot(5);
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {table::element::kDeal, "login"};
    case SDLK_UP:
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      return {table::element::kBetPlus};
    case SDLK_DOWN:
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return {table::element::kBetMinus};
    case SDLK_d:
      return {table::element::kDoubleUp};
    case SDLK_s:
    case SDLK_LEFT:
      return {table::element::kSmall};
    case SDLK_b:
    case SDLK_RIGHT:
      return {table::element::kBig};
    case SDLK_c:
      return {table::element::kCollect};
    case SDLK_p:
      if (shown(stage, table::element::kPayTableInfo)) return {table::element::kClosingPay};
      return {table::element::kPayTable};
    case SDLK_h:
      return {"hint_switch"};
    case SDLK_m:
      return {"sound_yes", "sound_no"};
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return closers(stage);
    default:
      return {};
  }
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
  const engine::Element* text = stage.find("help_1");
  const engine::Element* window = stage.find("help_mask");
  if (!text || !window || !window->shown() || steps == 0) return false;
  const engine::Point at = window->absolute_centre();
  if (stage.hit_test(at) != text) return false;
  // The scroller steps once per move, towards the side of the press point the finger is on: a
  // finger dragging up reads on down the text.
  const double towards = steps > 0 ? -1 : 1;
  input.press(stage, at);
  for (int i = 0; i < std::abs(steps); ++i) input.move(stage, {at.x, at.y + towards * 10});
  input.release(stage, {at.x, at.y + towards * 10});
  return true;
}

}  // namespace brightdraw::desktop
