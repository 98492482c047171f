// Looks of the lobby's help page: the scrolling text, line by line in a fixed-width face (its pay
// tables are dot leaders), headings in bold; the page's window clips it (see the renderer's masks).
#include <cctype>
#include <sstream>

#include "app/help_text.h"
#include "desktop/looks.h"

namespace brightdraw::desktop {

namespace {

bool heading(const std::string& line) {
  bool letters = false;
  for (char ch : line) {
    if (std::islower(static_cast<unsigned char>(ch))) return false;
    letters = letters || std::isupper(static_cast<unsigned char>(ch));
  }
  return letters && line.find("..") == std::string::npos;
}

void help_text(LookContext& c) {
  const float line_h = static_cast<float>(app::kHelpLineHeight) * c.box.h / static_cast<float>(c.element.height);
  std::istringstream lines(c.element.text);
  std::string line;
  float y = c.box.top() + line_h / 2;
  TextStyle body;
  body.face = Face::Mono;
  body.size = line_h * 0.72f;
  body.align = Align::Left;
  body.colour = rgb(0xf2f2f2);
  TextStyle head = body;
  head.face = Face::MonoBold;
  head.colour = rgb(0xffd75e);
  while (std::getline(lines, line)) {
    // Lines outside the window are skipped; the clip takes care of the ones cut at its edges.
    if (y > -line_h && y < 720 + line_h && !line.empty()) {
      c.canvas.text(line, Box{c.box.cx, y, c.box.w, line_h}, heading(line) ? head : body);
    }
    y += line_h;
  }
}

}  // namespace

void add_help_looks(LookBook& book) {
  book.add("help_1", help_text);
  book.add("help_page", [](LookContext& c) { look::panel(c, ""); });
  book.add("help_title", [](LookContext& c) {
    TextStyle style;
    style.face = Face::SerifBold;
    style.size = c.box.h * 0.7f;
    style.colour = rgb(0xffd75e);
    style.shadow = true;
    look::text(c, c.element.text.empty() ? "HELP" : c.element.text, style);
  });
  book.add("help_mask", [](LookContext&) {});
  book.add("help_text_anchor", [](LookContext&) {});
  book.add("close_help", [](LookContext& c) { look::button(c, colours::kRed, "\u2715", true); });
  book.add("help_line", [](LookContext& c) { look::button(c, colours::kBlue, "HELP"); });
}

}  // namespace brightdraw::desktop
