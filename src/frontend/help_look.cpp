// Looks of the lobby's help page: the scrolling text, line by line in a fixed-width face (its pay
// tables are dot leaders), headings in bold; the page's window clips it (see the renderer's masks);
// the keyboard's keys along the page's foot where the front-end is played with one.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "frontend/looks.h"
#include "frontend/text_styles.h"
#include "shell/help_page.h"
#include "shell/help_page_layout.h"
#include "shell/help_text.h"

namespace brightdraw::frontend {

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
  const TextStyle body = text_style::fixed(Face::Mono, line_h * 0.72f, rgb(0xf2f2f2), Align::Left);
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

// The recessed window the text scrolls in, with a gold thumb that shows how far the reading has gone.
void help_window(LookContext& c) {
  const Box frame = c.box.inset(-10 * c.scale_y);
  const float s = c.canvas.art_scale();
  c.canvas.image(
      look::art_sized(
          c, "help:window", static_cast<float>(c.element.width) + 20, static_cast<float>(c.element.height) + 20,
          [&](Raster& r) {
            const float w = static_cast<float>(r.width());
            const float h = static_cast<float>(r.height());
            const Vec2 m{w / 2, h / 2};
            r.fill(
                [&](Vec2 p) {
                  return sdf::round_box(p, m, {m.x - 2 * s, m.y - 2 * s}, 12 * s);
                },
                vertical(rgb(0x000000, 0.45f), rgb(0x000000, 0.25f), 0, h));
            r.fill(
                [&](Vec2 p) {
                  return sdf::stroke(sdf::round_box(p, m, {m.x - 1.5f * s, m.y - 1.5f * s}, 13 * s), 0.8f * s);
                },
                solid(rgb(0xd9a93a, 0.7f)));
          }),
      frame);
  const engine::Element* text = c.stage.find(app::help::kHelp1);
  if (!text) return;
  const double span = app::kHelpTextTop - app::kHelpTextBottom;
  const float read = static_cast<float>(std::clamp((app::kHelpTextTop - text->y) / span, 0.0, 1.0));
  const Box track{c.box.right() - 2 * c.scale_x, c.box.cy, 6 * c.scale_x, c.box.h - 24 * c.scale_y};
  c.canvas.fill(track, rgb(0xffffff, 0.12f));
  const float thumb = track.h * static_cast<float>(c.element.height / app::kHelpTextHeight);
  c.canvas.fill(Box{track.cx, track.top() + thumb / 2 + (track.h - thumb) * read, track.w, thumb},
                rgb(0xffd75e, 0.85f));
}

// The keyboard's keys along the page's foot, under the text's window: they are the desktop's own,
// so they are not part of the game's help text.
void keyboard_keys(LookContext& c) {
  const TextStyle keys = text_style::caption(20 * c.scale_y, rgb(0xffe27d));
  c.canvas.text(
      "KEYS: 1-5 hold \u00B7 Space/Enter deal, draw \u00B7 \u2191\u2193 bet \u00B7 D double up \u00B7 S/B small, big "
      "\u00B7 C collect \u00B7 P pay table \u00B7 H hint \u00B7 M sound \u00B7 Esc close, back \u00B7 F11 full screen",
      Box{c.box.cx, c.box.bottom() - 21 * c.scale_y, c.box.w - 40 * c.scale_x, 24 * c.scale_y}, keys);
}

}  // namespace

void add_help_looks(LookBook& book, const LookOptions& options) {
  book.add(app::help::kHelp1, help_text);
  book.add(app::help::kHelpPage, [keys = options.keyboard_keys](LookContext& c) {
    look::panel(c, "");
    if (keys) keyboard_keys(c);
  });
  book.add(app::help::kHelpTitle, [](LookContext& c) {
    const TextStyle style = text_style::heading(c.box.h * 0.7f);
    look::text(c, c.element.text.empty() ? "HELP" : c.element.text, style);
  });
  book.add(app::help::kHelpMask, help_window);
  book.add(app::help::kHelpTextAnchor, [](LookContext&) {});
  book.add(app::help::kCloseHelp, [](LookContext& c) { look::button(c, colours::kRed, "\u2715", true); });
  book.add(app::help::kHelpLine, [](LookContext& c) { look::button(c, colours::kBlue, "HELP"); });
}

}  // namespace brightdraw::frontend
