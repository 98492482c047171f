// What a look reads besides its own element: the game time and other elements of the stage. The
// renderer keeps a picture that reads neither and whose element did not change, instead of drawing
// it again, so these reads are noted as they happen.
#pragma once

#include <string>
#include <vector>

#include "engine/event_loop.h"
#include "engine/stage.h"

namespace brightdraw::frontend {

struct LookReads {
  bool time = false;                             // the look read the game time
  bool raw_stage = false;                        // the look took the whole stage, so any element may have been read
  std::vector<const engine::Element*> elements;  // other elements it looked up (null: not found)

  void clear() {
    time = false;
    raw_stage = false;
    elements.clear();
  }
};

// The game time, as a look sees it: reads like a number of milliseconds.
class GameTime {
 public:
  GameTime(engine::Millis t, LookReads* reads) : t_(t), reads_(reads) {}
  operator engine::Millis() const {  // NOLINT(google-explicit-constructor): reads as a plain time
    if (reads_) reads_->time = true;
    return t_;
  }

 private:
  engine::Millis t_;
  LookReads* reads_;
};

// The stage, as a look sees it: looking up an element notes which one.
class StageView {
 public:
  StageView(const engine::Stage& stage, LookReads* reads) : stage_(stage), reads_(reads) {}

  [[nodiscard]] engine::Element* find(const std::string& name) const {
    engine::Element* e = stage_.find(name);
    if (reads_) reads_->elements.push_back(e);
    return e;
  }
  [[nodiscard]] engine::Element& get(const std::string& name) const {
    engine::Element& e = stage_.get(name);
    if (reads_) reads_->elements.push_back(&e);
    return e;
  }
  // The whole stage: whatever it is used for cannot be followed.
  operator const engine::Stage&() const {  // NOLINT(google-explicit-constructor)
    if (reads_) reads_->raw_stage = true;
    return stage_;
  }

 private:
  const engine::Stage& stage_;
  LookReads* reads_;
};

}  // namespace brightdraw::frontend
