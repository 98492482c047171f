// The stage: a retained display list per screen. Elements are named, nest inside panels and carry
// what the game and the renderer need: visibility, a picture set, scale, position, text and handlers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/handlers.h"

namespace brightdraw::engine {

// Design coordinates: the fixed area the game is laid out in, stretched to the screen by the front-end.
inline constexpr double kDesignWidth = 1280;
inline constexpr double kDesignHeight = 720;

struct Point {
  double x = 0;
  double y = 0;
};

struct PointerEvent {
  Point at;  // design coordinates
};

class Element {
 public:
  // `x`, `y` place the element's centre in its parent's coordinates; `width`, `height` are its size
  // at scale 1. Scale is about the centre, as a card flip wants.
  Element(std::string name, Point centre, double width, double height, int frames = 1);

  Element& add(std::string name, Point centre, double width, double height, int frames = 1);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Element* parent() const { return parent_; }
  [[nodiscard]] const std::vector<std::unique_ptr<Element>>& children() const { return children_; }

  // Picture set: pictures 1..frames. `hold` stops on a picture; `play_from` runs the pictures at the
  // loop's picture rate, wrapping from the last to the first, until held again.
  void hold(int picture);
  void play_from(int picture);
  [[nodiscard]] int frame() const { return frame_; }
  [[nodiscard]] int frames() const { return frames_; }
  [[nodiscard]] bool playing() const { return playing_; }
  // Runs when a playing picture set arrives on `picture` (frame scripts such as "stop at 6").
  void set_frame_script(int picture, std::function<void(Element&)> script);
  void advance_picture();  // one step at the picture rate; called by the loop

  bool visible = true;
  bool ignores_touches = false;  // the element itself is never hit; its children still are
  bool modal = false;            // while shown, touches reach only this element and its children
  // The name of the element through whose box alone this one and its children are seen (a panel
  // that slides out of a window); empty for none.
  std::string masked_by;
  double scale_x = 1;
  double scale_y = 1;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  std::string text;

  HandlerList<const PointerEvent&> on_tap;   // press and release on this element
  HandlerList<const PointerEvent&> on_down;  // the moment the pointer goes down on it
  HandlerList<const PointerEvent&> on_up;    // the pointer released over it

  // Absolute centre, and whether a design point falls inside the scaled box.
  [[nodiscard]] Point absolute_centre() const;
  [[nodiscard]] bool contains(Point p) const;
  // Shown on screen: this element and every parent visible.
  [[nodiscard]] bool shown() const;

 private:
  std::string name_;
  Element* parent_ = nullptr;
  std::vector<std::unique_ptr<Element>> children_;
  int frame_ = 1;
  int frames_ = 1;
  bool playing_ = false;
  std::map<int, std::function<void(Element&)>> frame_scripts_;
};

// One screen's display list: a root of design size, and an index of every element by name.
class Stage {
 public:
  Stage();

  Element& root() { return *root_; }
  [[nodiscard]] const Element& root() const { return *root_; }

  // Adds a named element under `parent` (the root when empty). Names are unique per stage.
  Element& add(const std::string& parent, std::string name, Point centre, double width, double height, int frames = 1);
  [[nodiscard]] Element* find(const std::string& name) const;
  [[nodiscard]] Element& get(const std::string& name) const;  // throws std::out_of_range when absent

  // The topmost shown element at `p` that takes touches, honouring modal panels; null when none.
  [[nodiscard]] Element* hit_test(Point p) const;
  // Every element in drawing order (parents before children, earlier siblings below later ones).
  [[nodiscard]] std::vector<Element*> in_drawing_order() const;

  // Stage-wide pointer listeners: every move, and every release wherever it happens.
  HandlerList<const PointerEvent&> on_move;
  HandlerList<const PointerEvent&> on_release;

 private:
  std::unique_ptr<Element> root_;
  std::map<std::string, Element*> index_;
};

}  // namespace brightdraw::engine
