// Draws a screen's stage: every shown element in drawing order, each by the look of its name,
// with the scales of its parents applied, and the masks that clip a panel to a window.
// Elements that stay the same are kept in a still layer and not drawn again each frame; a frame in
// which nothing changed is not drawn at all.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frontend/looks.h"
#include "frontend/still_layer.h"

namespace brightdraw::frontend {

class StageRenderer {
 public:
  StageRenderer(Canvas& canvas, ArtCache& art, TextRenderer& text, const LookOptions& options);

  // Draws the stage on the canvas, from a cleared black output. With `only_if_changed`, draws
  // nothing and returns false when the picture would be the one drawn last time.
  bool draw(const engine::Stage& stage, app::Screen screen, engine::Millis now,
            std::optional<engine::Point> pointer_down, bool only_if_changed = false);
  LookBook& looks() { return book_; }
  // The last frame had a look that moves with time.
  [[nodiscard]] bool animating() const { return animating_; }

  // The colours card faces are painted in; a change draws the whole stage afresh.
  void set_deck_colours(DeckColours deck);
  // The strings the elements of the last frame drew (those kept in the still layer as they were
  // last drawn), in drawing order.
  [[nodiscard]] std::vector<DrawnText> drawn_texts() const;
  // Off: every element is drawn every frame (the pictures must be the same either way).
  void set_layering(bool on);
  [[nodiscard]] size_t layer_bytes() const { return layer_.pixel_bytes(); }
  // How often the still layer was painted, and how often a frame was drawn again without it
  // because a moving element reached a still one above it.
  [[nodiscard]] long layer_paints() const { return layer_paints_; }
  [[nodiscard]] long redraws() const { return redraws_; }

 private:
  struct Frame {
    float cx, cy;  // where the element's centre is drawn
    float sx, sy;  // cumulative scale
  };
  // One element to draw this frame.
  struct Item {
    const engine::Element* element;
    const Look* look;  // null: the fallback look
    Box box;
    float sx, sy;
    std::optional<Box> clip;  // the mask window it is seen through
    bool pressed;
    std::uint64_t signature;  // its state and the state of what its look read last time
  };
  // What is known of an element from the frames before.
  struct Memory {
    std::uint64_t signature = 0;
    engine::Millis since = 0;  // when the signature last changed
    bool drawn = false;
    bool moving = false;                        // its look read the time or the whole stage, or said it animates
    Canvas::Reach reach;                        // where its last drawing reached
    Canvas::Reach span;                         // where its drawings reached since it last stood still
    std::vector<const engine::Element*> reads;  // the elements its look looked up
    std::vector<DrawnText> texts;               // the strings its last drawing drew
  };

  void collect(const engine::Element& e, const Frame& parent_frame, const engine::Element& parent,
               const std::optional<Box>& clip);
  [[nodiscard]] std::uint64_t signature_of(const Item& item, const Memory& memory) const;
  void draw_item(const Item& item);
  void draw_plain();
  bool draw_layered(int width, int height);
  void forget_pictures();

  Canvas& canvas_;
  ArtCache& art_;
  TextRenderer& text_;
  LookBook book_;
  StillLayer layer_;
  bool layering_ = true;
  DeckColours deck_ = DeckColours::Two;
  Arrangement arrangement_ = Arrangement::Wide;
  long layer_paints_ = 0;
  long redraws_ = 0;
  // Per draw call.
  const engine::Stage* stage_ = nullptr;
  app::Screen screen_ = app::Screen::Splash;
  engine::Millis now_ = 0;
  const engine::Element* pressed_ = nullptr;
  bool animating_ = false;
  std::vector<Item> items_;
  std::optional<std::pair<std::size_t, std::size_t>> modal_items_;  // [first, last) of the top modal panel's
  LookReads reads_;
  // Across frames, for the stage last drawn.
  const engine::Stage* memory_stage_ = nullptr;
  std::unordered_map<const engine::Element*, Memory> memory_;
  StillLayer::Key last_drawn_;
  std::pair<int, int> last_output_{0, 0};
};

}  // namespace brightdraw::frontend
