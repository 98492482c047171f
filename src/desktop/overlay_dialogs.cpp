// Queueing, answering and drawing the sandbox dialogs.
#include "desktop/overlay_dialogs.h"

#include <algorithm>
#include <cmath>

#include "desktop/panel_art.h"

namespace brightdraw::desktop {

// Holds the dialogs in a queue and deals only with the front one, which covers the whole 1280 by
// 720 design area until it is answered. An answer comes from a press and release on the same
// button, or from update() once the countdown has run out; both end in choose(), which removes the
// dialog, starts the next one's clock and then reports the button. Layout is computed afresh from
// the front dialog, so drawing and hit testing share the same boxes.
void DesktopOverlay::show(sandbox::OverlayDialog dialog) {
  queue_.push_back({std::move(dialog), std::nullopt});
  front_shown();
}

void DesktopOverlay::front_shown() {
  // The countdown runs from when a dialog reaches the front, not from when it was queued. Testing
  // shown_at keeps a later show() from restarting the clock of the dialog already up. This must
  // follow each change of the front, because the countdown code dereferences shown_at unchecked.
  if (!queue_.empty() && !queue_.front().shown_at) queue_.front().shown_at = loop_.now();
}

std::optional<int> DesktopOverlay::seconds_left() const {
  if (queue_.empty() || !queue_.front().dialog.countdown_ms) return std::nullopt;
  const engine::Millis end = *queue_.front().shown_at + *queue_.front().dialog.countdown_ms;
  const engine::Millis left = std::max<engine::Millis>(0, end - loop_.now());
  // Rounds up, so 2001 ms left reads as 3 and 0 appears only when the time is up.
  return static_cast<int>((left + 999) / 1000);
}

std::optional<engine::Millis> DesktopOverlay::next_due() const {
  if (queue_.empty() || !queue_.front().dialog.countdown_ms) return std::nullopt;
  const engine::Millis end = *queue_.front().shown_at + *queue_.front().dialog.countdown_ms;
  // Wake at each whole second so the count on screen moves, and at the end.
  const engine::Millis left = end - loop_.now();
  // With 2500 ms left the step is 500, waking at 2000 just as the count drops from 3 to 2; from
  // exactly 2000 it is a full second.
  const engine::Millis step = left % 1000 == 0 ? 1000 : left % 1000;
  // At least 1 ms ahead, so a countdown already past its end still gives a time in the future.
  return loop_.now() + std::max<engine::Millis>(1, std::min(left, step));
}

void DesktopOverlay::update() {
  if (queue_.empty() || !queue_.front().dialog.countdown_ms) return;
  if (loop_.now() >= *queue_.front().shown_at + *queue_.front().dialog.countdown_ms) {
    choose(queue_.front().dialog.timeout_button);
  }
}

void DesktopOverlay::choose(int button) {
  if (queue_.empty()) return;
  // Taken out of the queue before the callback runs, so a callback that calls show() meets a queue
  // already in order. The pressed index is dropped as well, since it counts the old dialog's
  // buttons.
  Shown done = std::move(queue_.front());
  queue_.pop_front();
  pressed_.reset();
  front_shown();
  if (done.dialog.on_choice) done.dialog.on_choice(button);
}

namespace {
// Buttons stand in rows of up to four (an invite dialog has one per friend).
constexpr size_t kButtonsPerRow = 4;
constexpr float kButtonRowHeight = 84;
// Rounds up: 5 buttons need 2 rows. No buttons still count as one row.
size_t button_rows(size_t buttons) { return std::max<size_t>(1, (buttons + kButtonsPerRow - 1) / kButtonsPerRow); }
}  // namespace

Box DesktopOverlay::panel_box() const {
  const size_t lines = queue_.empty() ? 0 : queue_.front().dialog.lines.size();
  const size_t rows = queue_.empty() ? 1 : button_rows(queue_.front().dialog.buttons.size());
  // Two lines and one row of buttons give 150 + 72 + 84 = 306; with no lines the sum is 234 and
  // the lower limit of 260 applies.
  const float h = std::clamp(150.f + static_cast<float>(lines) * 36.f + static_cast<float>(rows) * kButtonRowHeight,
                             260.f, 700.f);
  return {640, 360, 760, h};
}

Box DesktopOverlay::button_box(size_t i) const {
  const size_t n = queue_.empty() ? 1 : std::max<size_t>(1, queue_.front().dialog.buttons.size());
  const size_t rows = button_rows(n);
  const size_t row = i / kButtonsPerRow;
  // The last row holds what is left over: of 6 buttons, row 1 gets 6 - 4 = 2, and is centred on
  // its own.
  const size_t in_row = row + 1 < rows ? kButtonsPerRow : n - row * kButtonsPerRow;
  const Box panel = panel_box();
  // Four in a row get 700 / 4 - 20 = 155 each; two would get 330 and are held to 220.
  const float w = std::min(220.f, (panel.w - 60) / static_cast<float>(in_row) - 20);
  const float span = static_cast<float>(in_row) * w + static_cast<float>(in_row - 1) * 20;
  const float left = panel.cx - span / 2 + w / 2;
  // Rows are placed upwards from the panel's bottom edge, so the last one keeps its place however
  // many there are.
  const float y = panel.bottom() - 52 - static_cast<float>(rows - 1 - row) * kButtonRowHeight;
  return {left + static_cast<float>(i % kButtonsPerRow) * (w + 20), y, w, 66};
}

namespace {
bool inside(const Box& b, engine::Point p) {
  return p.x >= b.left() && p.x <= b.right() && p.y >= b.top() && p.y <= b.bottom();
}
}  // namespace

bool DesktopOverlay::press(engine::Point at) {
  if (queue_.empty()) return false;
  pressed_.reset();
  for (size_t i = 0; i < queue_.front().dialog.buttons.size(); ++i) {
    if (inside(button_box(i), at)) pressed_ = i;
  }
  // True even when the point misses the buttons: an open dialog takes every press.
  return true;
}

bool DesktopOverlay::release(engine::Point at) {
  if (queue_.empty()) return false;
  // Sliding off the button before letting go cancels the press and leaves the dialog open.
  if (pressed_ && inside(button_box(*pressed_), at)) {
    choose(static_cast<int>(*pressed_));
  } else {
    pressed_.reset();
  }
  return true;
}

void DesktopOverlay::draw(Canvas& canvas, ArtCache& art) {
  if (queue_.empty()) return;
  const sandbox::OverlayDialog& d = queue_.front().dialog;
  canvas.fill(Box{640, 360, 1280, 720}, rgb(0x000000, 0.6f));
  const Box panel = panel_box();
  const float s = canvas.art_scale();
  auto sized = [&](const std::string& key, const Box& b, const ArtCache::Painter& paint) {
    return art.get(key, static_cast<int>(b.w * s), static_cast<int>(b.h * s), paint);
  };
  canvas.image(sized("overlay:panel", panel, [&](Raster& r) { paint_panel(r, rgb(0xf7f3ea), rgb(0xd9d2c2), 22 * s, 7 * s); }),
               panel);
  TextStyle title;
  title.size = 34;
  title.colour = rgb(0x1a2a44);
  canvas.text(d.title, Box{panel.cx, panel.top() + 48, panel.w - 60, 50}, title);
  TextStyle body;
  body.face = Face::Sans;
  body.size = 24;
  body.colour = rgb(0x2b2b2b);
  float y = panel.top() + 100;
  for (const std::string& line : d.lines) {
    canvas.text(line, Box{panel.cx, y, panel.w - 70, 34}, body);
    y += 36;
  }
  if (auto left = seconds_left()) {
    TextStyle count;
    count.size = 22;
    count.colour = rgb(0x8e0b12);
    canvas.text(std::to_string(*left) + " s", Box{panel.right() - 60, panel.top() + 30, 80, 30}, count);
  }
  for (size_t i = 0; i < d.buttons.size(); ++i) {
    Box b = button_box(i);
    const ButtonColours& colours = i + 1 == d.buttons.size() ? colours::kGreen : colours::kGrey;
    if (pressed_ == i) b = b.inset(3);
    // The art is sized from the full button box even while pressed, so the inset only shrinks the
    // drawn image and asks for no second size.
    canvas.image(sized(std::string("overlay:button:") + (i + 1 == d.buttons.size() ? "main" : "other"), button_box(i),
                       [&](Raster& r) { paint_button(r, colours); }),
                 b);
    TextStyle label;
    label.size = 26;
    label.shadow = true;
    canvas.text(d.buttons[i], b.inset(10), label);
  }
}

}  // namespace brightdraw::desktop
