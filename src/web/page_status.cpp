#include "web/page_status.h"

#include <emscripten.h>

#include <functional>

#include "frontend/looks.h"

namespace brightdraw::web {
namespace {

EM_JS(void, set_ready, (), { Module.status.ready = true; });

EM_JS(void, set_frames, (int stepped, int drawn), {
  Module.status.framesStepped = stepped;
  Module.status.framesDrawn = drawn;
});

EM_JS(void, set_game, (const char* screen, double balance), {
  Module.status.screen = UTF8ToString(screen);
  Module.status.balance = balance;
  Module.status.buttons = {};
});

EM_JS(void, add_button, (const char* name, double x, double y),
      { Module.status.buttons[UTF8ToString(name)] = {x : x, y : y}; });

}  // namespace

void report_ready() { set_ready(); }
void report_frames(int stepped, int drawn) { set_frames(stepped, drawn); }

void report_game(app::ScreenController& game) {
  set_game(app::screen_name(game.screen()), static_cast<double>(game.profile().number("score").value_or(0)));
  const std::function<void(const engine::Element&)> visit = [&](const engine::Element& e) {
    if (!e.shown()) return;
    if (frontend::look::armed(e)) {
      const engine::Point at = e.absolute_centre();
      add_button(e.name().c_str(), at.x, at.y);
    }
    for (const auto& child : e.children()) visit(*child);
  };
  visit(game.current_stage().root());
}

}  // namespace brightdraw::web
