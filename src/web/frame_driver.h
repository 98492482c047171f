// Runs the engine's event loop on the browser's animation frames. Every frame advances the game
// clock to the page's time and handles what is due; the picture is drawn again only when something
// changed, so an idle page does almost no work.
#pragma once

#include <functional>

#include "engine/event_loop.h"

namespace brightdraw::web {

class FrameDriver {
 public:
  FrameDriver(engine::EventLoop& loop, std::function<void()> draw) : loop_(loop), draw_(std::move(draw)) {}

  // One animation frame at `now`, the page's time in milliseconds since the start.
  void step(engine::Millis now);

  [[nodiscard]] int frames_stepped() const { return frames_stepped_; }
  [[nodiscard]] int frames_drawn() const { return frames_drawn_; }

 private:
  engine::EventLoop& loop_;
  std::function<void()> draw_;
  bool changed_ = true;  // the first frame has nothing on the canvas yet
  int frames_stepped_ = 0;
  int frames_drawn_ = 0;
};

}  // namespace brightdraw::web
