/*
 * Writes the game's state into the page's `Module.status` through small script functions that C++
 * calls. report_game starts each snapshot with set_game, which empties the buttons, cards and
 * dialog, and then adds back what the game shows now; report_texts rebuilds its list the same way.
 * Strings are copied out of the program's memory as they cross, so the pointers need to last only
 * for the call.
 */
#include "web/page_status.h"

#include <emscripten.h>

#include <cmath>
#include <functional>

#include "frontend/looks.h"
#include "frontend/turn_notice.h"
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

// Has to come before add_button, which needs the `buttons` object made here; cards and dialog stay
// undefined unless added afterwards.
EM_JS(void, set_game,
      (const char* arrangement, double width, double height, bool notice, const char* screen, double balance), {
        Module.status.design = {arrangement : UTF8ToString(arrangement), width : width, height : height};
        Module.status.turnNotice = !!notice;
        Module.status.screen = UTF8ToString(screen);
        Module.status.balance = balance;
        Module.status.buttons = {};
        Module.status.cards = undefined;
        Module.status.dialog = undefined;
      });

EM_JS(void, add_button, (const char* name, double x, double y, double w, double h),
      { Module.status.buttons[UTF8ToString(name)] = {x : x, y : y, w : w, h : h}; });

EM_JS(void, add_card, (int code), { (Module.status.cards = Module.status.cards || []).push(code); });

// Makes the empty button list that add_dialog_button pushes to, so it goes first.
EM_JS(void, set_dialog, (const char* title), { Module.status.dialog = {title : UTF8ToString(title), buttons : []}; });

EM_JS(void, add_dialog_button, (const char* label, double x, double y, double w, double h),
      { Module.status.dialog.buttons.push({label : UTF8ToString(label), x : x, y : y, w : w, h : h}); });

EM_JS(void, clear_texts, (), { Module.status.texts = []; });

EM_JS(void, add_text, (const char* text, double size, double x, double y),
      { Module.status.texts.push({text : UTF8ToString(text), size : size, x : x, y : y}); });

const char* arrangement_name(frontend::Arrangement arrangement) {
  switch (arrangement) {
    case frontend::Arrangement::Upright:
      return "upright";
    case frontend::Arrangement::Sideways:
      return "sideways";
    case frontend::Arrangement::Wide:
      break;
  }
  // Wide comes here, and so would a value outside the enum.
  return "wide";
}

}  // namespace

void report_ready() { set_ready(); }
void report_frames(int stepped, int drawn) { set_frames(stepped, drawn); }

void report_game(app::ScreenController& game, const frontend::OverlayDialogs& overlay,
                 frontend::Arrangement arrangement, bool turn_notice) {
  const frontend::DesignArea area = frontend::design_area(arrangement);
  // The balance crosses as a double, the script's own number type, and is 0 when the profile gives
  // no score.
  set_game(arrangement_name(arrangement), area.width, area.height, turn_notice, app::screen_name(game.screen()),
           static_cast<double>(game.profile().number("score").value_or(0)));
  // A std::function, because the lambda calls itself for the children.
  const std::function<void(const engine::Element&)> visit = [&](const engine::Element& e) {
    // A hidden element takes its whole subtree out of the report.
    if (!e.shown()) return;
    if (frontend::look::armed(e)) {
      // The box a touch finds it in (engine::Element::contains).
      const engine::Point at = e.absolute_centre();
      // A mirrored element has a negative scale: width 80 at scale -0.5 is still 40 wide. Of two
      // buttons with the same name, the one visited later stays.
      add_button(e.name().c_str(), at.x, at.y, e.width * std::abs(e.scale_x), e.height * std::abs(e.scale_y));
    }
    for (const auto& child : e.children()) visit(*child);
  };
  // Under the notice to turn the phone only its own button can be touched.
  if (turn_notice) {
    const frontend::Box close = frontend::turn_notice_close_button(area);
    add_button("turn_notice_close", close.cx, close.cy, close.w, close.h);
  } else {
    visit(game.current_stage().root());
  }
  if (game.table_showing()) {
    for (const rules::Card& card : game.table().hand().cards) add_card(card.code());
  }
  if (const sandbox::OverlayDialog* dialog = overlay.current()) {
    set_dialog(dialog->title.c_str());
    for (size_t i = 0; i < dialog->buttons.size(); ++i) {
      const frontend::Box box = overlay.button_box(i);
      add_dialog_button(dialog->buttons[i].c_str(), box.cx, box.cy, box.w, box.h);
    }
  }
}

void report_texts(const std::vector<frontend::DrawnText>& texts) {
  // Cleared even when there is nothing to add, so old strings do not linger.
  clear_texts();
  for (const frontend::DrawnText& text : texts) add_text(text.text.c_str(), text.size, text.at.cx, text.at.cy);
}

}  // namespace brightdraw::web
