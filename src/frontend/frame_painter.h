// A frame of the game: the current stage, the balance plate and the sandbox's dialogs over it (and,
// on a phone held upright, the notice over a panel that wants the phone turned), drawn only when the
// picture would differ from the last one.
#pragma once

#include <optional>
#include <vector>

#include "frontend/art_cache.h"
#include "frontend/canvas.h"
#include "frontend/overlay_dialogs.h"
#include "frontend/stage_renderer.h"
#include "frontend/text.h"
#include "shell/screen_controller.h"

namespace brightdraw::frontend {

struct FrameTools {
  TextRenderer* text = nullptr;
  Canvas* canvas = nullptr;
  ArtCache* art = nullptr;
  StageRenderer* renderer = nullptr;
  OverlayDialogs* overlay = nullptr;
};

class FramePainter {
 public:
  explicit FramePainter(FrameTools tools) : tools_(tools) {}

  // Draws the frame at game time `now` into `width` x `height` pixels (without presenting it) in
  // `arrangement`'s design area, unless `only_if_changed` and it would be the last one again; true
  // when it drew.
  bool paint(app::ScreenController& game, std::optional<engine::Point> pointer_down, engine::Millis now, int width,
             int height, bool only_if_changed, Arrangement arrangement = Arrangement::Wide);
  // Every string the last frame shows, where and at what size.
  [[nodiscard]] std::vector<DrawnText> drawn_texts() const;

 private:
  FrameTools tools_;
  bool overlay_shown_ = false;
  bool notice_shown_ = false;                // the last frame asked for the phone to be turned
  std::vector<DrawnText> over_stage_texts_;  // what the front-end drew over the stage
};

}  // namespace brightdraw::frontend
