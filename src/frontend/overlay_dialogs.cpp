// Queueing, answering and drawing the sandbox dialogs.
#include "frontend/overlay_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "frontend/panel_art.h"
#include "frontend/text_styles.h"

namespace brightdraw::frontend {

// A dialog that has to queue gets no start time yet, so its countdown does not run while another
// dialog is in front of it.
void OverlayDialogs::show(sandbox::OverlayDialog dialog) {
  queue_.push_back({std::move(dialog), std::nullopt});
  front_shown();
}

// Runs after each push and each pop, so the front dialog has a start time whenever the countdown
// code reads it. The check on `shown_at` keeps a later show() from restarting a countdown already
// running.
void OverlayDialogs::front_shown() {
  if (!queue_.empty() && !queue_.front().shown_at) queue_.front().shown_at = loop_.now();
}

// Rounds up, so 2001 ms reads 3, 2000 reads 2, and 0 appears only once the time has run out. The
// floor of zero covers a redraw that comes after the end but before update() has closed the
// dialog.
std::optional<int> OverlayDialogs::seconds_left() const {
  if (queue_.empty() || !queue_.front().dialog.countdown_ms) return std::nullopt;
  const engine::Millis end = *queue_.front().shown_at + *queue_.front().dialog.countdown_ms;
  const engine::Millis left = std::max<engine::Millis>(0, end - loop_.now());
  return static_cast<int>((left + 999) / 1000);
}

std::optional<engine::Millis> OverlayDialogs::next_due() const {
  if (queue_.empty() || !queue_.front().dialog.countdown_ms) return std::nullopt;
  const engine::Millis end = *queue_.front().shown_at + *queue_.front().dialog.countdown_ms;
  // Wake at each whole second so the count on screen moves, and at the end.
  const engine::Millis left = end - loop_.now();
  // With 2300 ms left this waits 300, landing on the whole second; from there it takes full 1000
  // ms steps, where the remainder alone would give a step of zero.
  const engine::Millis step = left % 1000 == 0 ? 1000 : left % 1000;
  // At or past the end `left` is zero or negative, and the floor of 1 still gives a time in the
  // future.
  return loop_.now() + std::max<engine::Millis>(1, std::min(left, step));
}

// A timeout takes the same path as a pressed button, so the callback gets the timeout button's
// number. One call closes at most one dialog; the next one's countdown starts at that moment.
void OverlayDialogs::update() {
  if (queue_.empty() || !queue_.front().dialog.countdown_ms) return;
  if (loop_.now() >= *queue_.front().shown_at + *queue_.front().dialog.countdown_ms) {
    choose(queue_.front().dialog.timeout_button);
  }
}

// The queue is brought up to date before the callback runs, so a callback that calls show() finds
// the answered dialog gone and the next one already timed. The pressed button is forgotten because
// its index belonged to the old dialog.
void OverlayDialogs::choose(int button) {
  if (queue_.empty()) return;
  // Moved out first because pop_front() destroys the entry, and the callback has to outlive it.
  Shown done = std::move(queue_.front());
  queue_.pop_front();
  pressed_.reset();
  front_shown();
  if (done.dialog.on_choice) done.dialog.on_choice(button);
}

namespace {
// Buttons stand in rows (an invite dialog has one per friend): of up to four, or on a phone of two,
// taller and wider, so that each is a finger's size and its label readable.
struct ButtonSize {
  // Counts the gap to the next row too: 84 with a height of 66 leaves 18 between rows.
  float row;     // a row of buttons' height
  float height;  // a button's
  size_t per_row;
  float widest;
};
constexpr ButtonSize button_size(Arrangement a) {
  return on_phone(a) ? ButtonSize{100, 88, 2, 320} : ButtonSize{84, 66, 4, 220};
}
// Division rounded up: five buttons at four to a row give (5 + 3) / 4 = 2. A dialog with no
// buttons still counts one row.
size_t button_rows(size_t buttons, const ButtonSize& size) {
  return std::max<size_t>(1, (buttons + size.per_row - 1) / size.per_row);
}

// Only `text` is lowered, so `word` must be given in lower case. It matches inside longer words
// too.
bool mentions(const std::string& text, const std::string& word) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower.find(word) != std::string::npos;
}
// The sandbox names what a dialog stands for in its title or its first line ("House advert").
bool is_advert(const sandbox::OverlayDialog& d) {
  return mentions(d.title, "advert") || (!d.lines.empty() && mentions(d.lines.front(), "advert"));
}
bool is_video(const sandbox::OverlayDialog& d) { return mentions(d.title, "video"); }

// An advert's buttons stand in the top right corner, over the whole-window card.
constexpr float kAdvertButtonWidth = 170;
}  // namespace

bool OverlayDialogs::showing_advert() const { return !queue_.empty() && is_advert(queue_.front().dialog); }

Box OverlayDialogs::screen_box() const {
  const DesignArea area = design_area(arrangement_);
  const auto w = static_cast<float>(area.width);
  const auto h = static_cast<float>(area.height);
  return {w / 2, h / 2, w, h};
}

Box OverlayDialogs::panel_box() const {
  const Box screen = screen_box();
  if (showing_advert()) return screen;
  const size_t lines = queue_.empty() ? 0 : queue_.front().dialog.lines.size();
  const size_t rows = queue_.empty() ? 1 : button_rows(queue_.front().dialog.buttons.size(), button_size(arrangement_));
  // Two lines and one row of buttons on a wide layout give 150 + 72 + 84 = 306. Past 700 the panel
  // stops growing, however many lines or rows there are.
  const float h =
      std::clamp(150.f + static_cast<float>(lines) * 36.f + static_cast<float>(rows) * button_size(arrangement_).row,
                 260.f, 700.f);
  return {screen.cx, screen.cy, std::min(760.f, screen.w - 30), h};
}

// Worked out afresh from the front dialog and the arrangement; drawing, press() and release() all
// come here, so what is touched is what is seen. `n` is at least 1, which keeps `n - 1` from
// wrapping round.
Box OverlayDialogs::button_box(size_t i) const {
  const size_t n = queue_.empty() ? 1 : std::max<size_t>(1, queue_.front().dialog.buttons.size());
  const ButtonSize size = button_size(arrangement_);
  if (showing_advert()) {
    // Counted from the right: the last button ends 30 short of the screen's edge and each earlier
    // one sits 186 further left.
    const float right =
        screen_box().w - 30 - static_cast<float>(n - 1 - std::min(i, n - 1)) * (kAdvertButtonWidth + 16);
    const float tall = on_phone(arrangement_) ? 88 : 60;
    return {right - kAdvertButtonWidth / 2, 26 + tall / 2, kAdvertButtonWidth, tall};
  }
  const size_t rows = button_rows(n, size);
  const size_t row = i / size.per_row;
  // Rows before the last are full and the last takes the remainder, so six buttons at four to a
  // row stand as four and two.
  const size_t in_row = row + 1 < rows ? size.per_row : n - row * size.per_row;
  const Box panel = panel_box();
  // Four in a row on a 760 panel get 700 / 4 - 20 = 155 each; two would get 330 and are held to
  // 220.
  const float w = std::min(size.widest, (panel.w - 60) / static_cast<float>(in_row) - 20);
  const float span = static_cast<float>(in_row) * w + static_cast<float>(in_row - 1) * 20;
  const float left = panel.cx - span / 2 + w / 2;
  // Rows are stacked up from the panel's bottom edge, so the last row keeps its place there and
  // earlier ones go above it.
  const float y = panel.bottom() - 19 - size.height / 2 - static_cast<float>(rows - 1 - row) * size.row;
  return {left + static_cast<float>(i % size.per_row) * (w + 20), y, w, size.height};
}

namespace {
bool inside(const Box& b, engine::Point p) {
  return p.x >= b.left() && p.x <= b.right() && p.y >= b.top() && p.y <= b.bottom();
}
}  // namespace

// Only notes the button under the finger; the choice waits for release(). A touch that misses the
// buttons is still reported as taken, which keeps it from the game.
bool OverlayDialogs::press(engine::Point at) {
  if (queue_.empty()) return false;
  pressed_.reset();
  for (size_t i = 0; i < queue_.front().dialog.buttons.size(); ++i) {
    if (inside(button_box(i), at)) pressed_ = i;
  }
  return true;
}

// The finger must come up on the button it went down on; sliding off it cancels the press and
// leaves the dialog open.
bool OverlayDialogs::release(engine::Point at) {
  if (queue_.empty()) return false;
  if (pressed_ && inside(button_box(*pressed_), at)) {
    choose(static_cast<int>(*pressed_));
  } else {
    pressed_.reset();
  }
  return true;
}

void OverlayDialogs::draw(Canvas& canvas, ArtCache& art) {
  if (queue_.empty()) return;
  if (showing_advert()) return draw_advert(canvas, art);
  const sandbox::OverlayDialog& d = queue_.front().dialog;
  const bool video = is_video(d);
  canvas.fill(screen_box(), rgb(0x000000, video ? 0.8f : 0.6f));
  const Box panel = panel_box();
  const float s = canvas.art_scale();
  // Boxes are in design units, so the art's pixel size is the box times the canvas's art scale;
  // the painters scale their corner and edge sizes by the same `s`.
  auto sized = [&](const std::string& key, const Box& b, const ArtCache::Painter& paint) {
    return art.get(key, static_cast<int>(b.w * s), static_cast<int>(b.h * s), paint);
  };
  // A video plays on a dark card; the other services ask on the game's own navy panel.
  canvas.image(sized(video ? "overlay:panel:video" : "overlay:panel", panel,
                     [&](Raster& r) {
                       if (video) {
                         paint_panel(r, rgb(0x1b1b22), rgb(0x050507), 22 * s, 7 * s);
                       } else {
                         paint_panel(r, rgb(0x132a4a, 0.97f), rgb(0x07111f, 0.97f), 22 * s, 7 * s);
                       }
                     }),
               panel);
  const TextStyle title = text_style::plain(34, rgb(0xffd75e));
  canvas.text(d.title, Box{panel.cx, panel.top() + 48, panel.w - 60, 50}, title);
  const TextStyle body = text_style::body(24, rgb(0xe8e8e8));
  float y = panel.top() + 100;
  for (const std::string& line : d.lines) {
    canvas.text(line, Box{panel.cx, y, panel.w - 70, 34}, body);
    y += 36;
  }
  if (auto left = seconds_left()) {
    const TextStyle count = text_style::plain(22, video ? rgb(0xffffff) : rgb(0xffe27d));
    canvas.text(std::to_string(*left) + " s", Box{panel.right() - 60, panel.top() + 30, 80, 30}, count);
    if (video) {
      // The video's progress along its length.
      const auto& front = queue_.front();
      const float total = static_cast<float>(*front.dialog.countdown_ms);
      // The floor of 1 avoids dividing by zero for a countdown of 0 ms, and the clamp holds the
      // bar at full when a frame is drawn after the end.
      const float done = std::clamp(static_cast<float>(loop_.now() - *front.shown_at) / std::max(1.f, total), 0.f, 1.f);
      const Box bar{panel.cx, y + 6, panel.w - 120, 10};
      canvas.fill(bar, rgb(0xffffff, 0.2f));
      // A box is placed by its centre, so the filled part's centre lies half its own width from
      // the left end: a quarter of a 640 bar is 160 wide, centred 80 in.
      canvas.fill(Box{bar.left() + bar.w * done / 2, bar.cy, bar.w * done, bar.h}, rgb(0xff9d4a));
    }
  }
  draw_buttons(canvas, art, video ? colours::kOrange : colours::kGreen, colours::kGrey);
}

// The last button takes the `main` colours and the others `other`; tag the usual answer last in
// the dialog's list to have it stand out.
void OverlayDialogs::draw_buttons(Canvas& canvas, ArtCache& art, const ButtonColours& main,
                                  const ButtonColours& other) {
  const sandbox::OverlayDialog& d = queue_.front().dialog;
  const float s = canvas.art_scale();
  for (size_t i = 0; i < d.buttons.size(); ++i) {
    const Box at = button_box(i);
    Box b = at;
    const bool last = i + 1 == d.buttons.size();
    const ButtonColours& colours = last ? main : other;
    // False for every button while `pressed_` is empty. The art is still asked for at the full
    // size of `at`, so a press needs no art of another size.
    if (pressed_ == i) b = b.inset(3);
    // The role alone would not tell the art apart, since the main button is orange for a video and
    // green otherwise.
    const std::string key = std::string("overlay:button:") + (last ? "main:" : "other:") +
                            std::to_string(colours.top.r) + std::to_string(colours.top.g);
    canvas.image(art.get(key, static_cast<int>(at.w * s), static_cast<int>(at.h * s),
                         [&](Raster& r) { paint_button(r, colours); }),
                 b);
    const TextStyle label = text_style::label(26);
    canvas.text(d.buttons[i], b.inset(10), label);
  }
}

void OverlayDialogs::draw_advert(Canvas& canvas, ArtCache& art) {
  // The house advert fills the window like a real interstitial: a poster of the game itself.
  const sandbox::OverlayDialog& d = queue_.front().dialog;
  const Box screen = screen_box();
  // The poster's middle: the screen's, or a little above it when upright.
  const float middle = screen.h > screen.w ? screen.cy - 60 : screen.cy;
  const float wide = std::min(1100.f, screen.w - 40);
  const float s = canvas.art_scale();
  // Painted at half size each way, a quarter of the pixels, and stretched over the screen.
  canvas.image(art.get("overlay:advert", static_cast<int>(screen.w / 2 * s), static_cast<int>(screen.h / 2 * s),
                       [](Raster& r) { paint_felt(r, rgb(0x8c1a6a), rgb(0x14031f)); }),
               screen);
  // The angle runs from 0 to just under 360 in 36 seconds and starts again. Taking the remainder
  // before converting keeps the float small and precise however long the loop has run.
  canvas.rays(Box{screen.cx, middle - 30, screen.w + 220, screen.h + 380}, 22,
              static_cast<float>(loop_.now() % 36000) * 0.01f, rgb(0xffd75e, 0.18f), false);
  const Rgba bodies[4] = {rgb(0xc8102e), rgb(0x1d4fd1), rgb(0x111111), rgb(0x1b9e3a)};
  for (int i = 0; i < 4; ++i) {
    const Rgba body = bodies[i];
    SDL_Texture* chip = art.get("overlay:chip:" + std::to_string(i), static_cast<int>(110 * s),
                                static_cast<int>(110 * s), [&](Raster& r) { paint_chip(r, body, rgb(0xffffff)); });
    // Chips 0 and 1 stand at 150 and 220 from the left edge, 2 and 3 at the same distances from
    // the right.
    const float x = i < 2 ? 150.f + static_cast<float>(i) * 70 : screen.w - 150 - static_cast<float>(i - 2) * 70;
    canvas.image(chip, Box{x, middle + 200 - static_cast<float>(i % 2) * 50, 110, 110});
  }
  // The tag that says what this is, as adverts must.
  canvas.fill(Box{110, 56, 170, 40}, rgb(0x000000, 0.5f));
  const TextStyle tag = text_style::caption(22, rgb(0xffffff, 0.85f));
  canvas.text(d.lines.empty() ? "ADVERT" : d.lines.front(), Box{110, 56, 160, 36}, tag);
  TextStyle logo = text_style::engraved(120, rgb(0x3a2204));
  // The dark copy goes first, 6 right and 6 down, so the gold title drawn next lies over it as if
  // casting a shadow.
  canvas.text(d.title, Box{screen.cx + 6, middle - 144, wide, 140}, logo);
  logo.colour = rgb(0xffd75e);
  canvas.text(d.title, Box{screen.cx, middle - 150, wide, 140}, logo);
  TextStyle line = text_style::label(40);
  float y = middle;
  for (size_t i = 1; i < d.lines.size(); ++i) {
    canvas.text(d.lines[i], Box{screen.cx, y, std::min(1000.f, screen.w - 40), 56}, line);
    y += 70;
    // From the second of these lines on, the text is pale gold.
    line.colour = rgb(0xffe27d);
  }
  draw_buttons(canvas, art, colours::kGrey, colours::kGrey);
}

}  // namespace brightdraw::frontend
