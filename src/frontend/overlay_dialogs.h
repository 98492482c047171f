// The sandbox services' dialogs: a queue, one dialog shown at a time above the game,
// modal (the game gets no touches while it shows), with its buttons and an optional countdown.
#pragma once

#include <deque>
#include <optional>

#include "engine/event_loop.h"
#include "frontend/art_cache.h"
#include "frontend/canvas.h"
#include "frontend/panel_art.h"
#include "sandbox/overlay.h"

namespace brightdraw::frontend {

class OverlayDialogs final : public sandbox::Overlay {
 public:
  explicit OverlayDialogs(engine::EventLoop& loop) : loop_(loop) {}

  void show(sandbox::OverlayDialog dialog) override;
  // The arrangement the dialogs are laid out for: centred in its design area, with finger-sized
  // buttons on a phone.
  void set_arrangement(Arrangement arrangement) { arrangement_ = arrangement; }

  [[nodiscard]] bool showing() const { return !queue_.empty(); }
  [[nodiscard]] const sandbox::OverlayDialog* current() const {
    return queue_.empty() ? nullptr : &queue_.front().dialog;
  }
  // Seconds left on the current dialog's countdown, if it has one.
  [[nodiscard]] std::optional<int> seconds_left() const;
  // The next moment the overlay needs a redraw or times out, on the loop's clock.
  [[nodiscard]] std::optional<engine::Millis> next_due() const;

  // Pointer input while a dialog shows: a release on a button chooses it. True when taken.
  bool press(engine::Point at);
  bool release(engine::Point at);
  // Chooses the timeout button when a countdown has run out.
  void update();

  void draw(Canvas& canvas, ArtCache& art);
  // Where button `i` of the current dialog is drawn (for hit-testing and tests).
  [[nodiscard]] Box button_box(size_t i) const;
  [[nodiscard]] Box panel_box() const;
  // The whole design area.
  [[nodiscard]] Box screen_box() const;
  // The current dialog stands for a full-screen advert (drawn over the whole window).
  [[nodiscard]] bool showing_advert() const;

 private:
  struct Shown {
    sandbox::OverlayDialog dialog;
    std::optional<engine::Millis> shown_at;  // set when it reaches the front
  };
  void choose(int button);
  void front_shown();
  void draw_advert(Canvas& canvas, ArtCache& art);
  void draw_buttons(Canvas& canvas, ArtCache& art, const ButtonColours& main, const ButtonColours& other);

  engine::EventLoop& loop_;
  Arrangement arrangement_ = Arrangement::Wide;
  std::deque<Shown> queue_;
  std::optional<size_t> pressed_;
};

}  // namespace brightdraw::frontend
