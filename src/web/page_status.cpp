#include "web/page_status.h"

#include <emscripten.h>

#include <functional>

#include "frontend/looks.h"
#include "table/table_screen.h"

namespace brightdraw::web {
namespace {

EM_JS(void, set_ready, (), {
  Module.readDataFile = function(name) {
    try {
      return FS.readFile('/data/' + name, {encoding : 'utf8'});
    } catch (e) {
      return null;
    }
  };
  Module.status.ready = true;
});

EM_JS(void, set_frames, (int stepped, int drawn), {
  Module.status.framesStepped = stepped;
  Module.status.framesDrawn = drawn;
});

EM_JS(void, set_game, (const char* screen, double balance), {
  Module.status.screen = UTF8ToString(screen);
  Module.status.balance = balance;
  Module.status.buttons = {};
  Module.status.cards = undefined;
  Module.status.dialog = undefined;
});

EM_JS(void, add_button, (const char* name, double x, double y),
      { Module.status.buttons[UTF8ToString(name)] = {x : x, y : y}; });

EM_JS(void, add_card, (int code), { (Module.status.cards = Module.status.cards || []).push(code); });

EM_JS(void, set_dialog, (const char* title), { Module.status.dialog = {title : UTF8ToString(title), buttons : []}; });

EM_JS(void, add_dialog_button, (const char* label, double x, double y),
      { Module.status.dialog.buttons.push({label : UTF8ToString(label), x : x, y : y}); });

}  // namespace

void report_ready() { set_ready(); }
void report_frames(int stepped, int drawn) { set_frames(stepped, drawn); }

void report_game(app::ScreenController& game, const frontend::OverlayDialogs& overlay) {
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
  if (game.table_showing()) {
    for (const rules::Card& card : game.table().hand().cards) add_card(card.code());
  }
  if (const sandbox::OverlayDialog* dialog = overlay.current()) {
    set_dialog(dialog->title.c_str());
    for (size_t i = 0; i < dialog->buttons.size(); ++i) {
      const frontend::Box box = overlay.button_box(i);
      add_dialog_button(dialog->buttons[i].c_str(), box.cx, box.cy);
    }
  }
}

}  // namespace brightdraw::web
