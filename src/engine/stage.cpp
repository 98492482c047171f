// Display-list geometry, picture sets and hit-testing.
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brightdraw::engine {

// Keeps a tree of named elements and answers where they are, whether they show and which one a
// touch lands on. A parent owns its children in a list whose order is the drawing order, so
// touches search it backwards, topmost first. Positions and visibility are worked out on demand by
// walking up parent_, so moving or hiding a panel carries its children along.
Element::Element(std::string name, Point centre, double w, double h, int frames)
    : x(centre.x), y(centre.y), width(w), height(h), name_(std::move(name)), frames_(frames < 1 ? 1 : frames) {}

Element& Element::add(std::string name, Point centre, double w, double h, int frames) {
  // Each child has its own allocation, so references returned here and the stage's index stay
  // valid as the list grows.
  children_.push_back(std::make_unique<Element>(std::move(name), centre, w, h, frames));
  children_.back()->parent_ = this;
  return *children_.back();
}

void Element::hold(int picture) {
  frame_ = std::clamp(picture, 1, frames_);
  playing_ = false;
}

void Element::play_from(int picture) {
  frame_ = std::clamp(picture, 1, frames_);
  // Set before the script runs, so that a script calling hold on this picture leaves the set
  // stopped.
  playing_ = true;
  if (auto it = frame_scripts_.find(frame_); it != frame_scripts_.end()) it->second(*this);
}

void Element::set_frame_script(int picture, std::function<void(Element&)> script) {
  frame_scripts_[picture] = std::move(script);
}

void Element::advance_picture() {
  if (!playing_) return;
  frame_ = frame_ >= frames_ ? 1 : frame_ + 1;
  if (auto it = frame_scripts_.find(frame_); it != frame_scripts_.end()) it->second(*this);
}

Point Element::absolute_centre() const {
  Point p{x, y};
  // For a 200 by 100 panel centred at (640, 360) on the root, a child at (50, 20) lands at (590,
  // 330).
  for (const Element* e = parent_; e; e = e->parent_) {
    // Children are placed relative to the parent's top-left corner, in the parent's unscaled size.
    p.x += e->x - e->width / 2;
    p.y += e->y - e->height / 2;
  }
  return p;
}

bool Element::contains(Point p) const {
  const Point c = absolute_centre();
  // A negative scale mirrors the element; without abs the half width would be negative and no
  // point would match.
  const double half_w = width * std::abs(scale_x) / 2;
  const double half_h = height * std::abs(scale_y) / 2;
  return p.x >= c.x - half_w && p.x <= c.x + half_w && p.y >= c.y - half_h && p.y <= c.y + half_h;
}

bool Element::shown() const {
  for (const Element* e = this; e; e = e->parent_) {
    if (!e->visible) return false;
  }
  return true;
}

Stage::Stage() : root_(std::make_unique<Element>("", Point{kDesignWidth / 2, kDesignHeight / 2}, kDesignWidth, kDesignHeight)) {
  root_->ignores_touches = true;
}

Element& Stage::add(const std::string& parent, std::string name, Point centre, double w, double h, int frames) {
  if (index_.count(name)) throw std::logic_error("element named twice: " + name);
  Element& host = parent.empty() ? *root_ : get(parent);
  Element& element = host.add(name, centre, w, h, frames);
  // Elements added directly through Element::add skip this index, so find does not see them.
  index_[std::move(name)] = &element;
  return element;
}

Element* Stage::find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : it->second;
}

Element& Stage::get(const std::string& name) const {
  Element* element = find(name);
  if (!element) throw std::out_of_range("no element named " + name);
  return *element;
}

namespace {

Element* topmost_hit(Element& element, Point p) {
  if (!element.visible) return nullptr;
  const auto& children = element.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // Children are tried before the element and need not lie inside its box.
    if (Element* hit = topmost_hit(**it, p)) return hit;
  }
  if (!element.ignores_touches && element.contains(p)) return &element;
  return nullptr;
}

Element* topmost_modal(Element& element) {
  if (!element.visible) return nullptr;
  const auto& children = element.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // A modal nested inside another wins over it, and a hidden parent rules out the modals below
    // it.
    if (Element* modal = topmost_modal(**it)) return modal;
  }
  return element.modal ? &element : nullptr;
}

void collect(Element& element, std::vector<Element*>& out) {
  out.push_back(&element);
  for (const auto& child : element.children()) collect(*child, out);
}

}  // namespace

Element* Stage::hit_test(Point p) const {
  if (Element* modal = topmost_modal(*root_)) {
    Element* hit = topmost_hit(*modal, p);
    // Outside a modal panel's own elements the touch is swallowed by the panel.
    return hit ? hit : modal;
  }
  return topmost_hit(*root_, p);
}

// The root is left out; hidden elements are included, which is why EventLoop::animating tests
// shown itself.
std::vector<Element*> Stage::in_drawing_order() const {
  std::vector<Element*> out;
  for (const auto& child : root_->children()) collect(*child, out);
  return out;
}

}  // namespace brightdraw::engine
