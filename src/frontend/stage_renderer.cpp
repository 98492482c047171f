// Walking the display list with parents' scales; masks clip their panels. Each frame the shown
// elements are listed with a signature of their state; those unchanged for a while, whose looks
// read neither the time nor the whole stage, go into the still layer, unless a moving element
// drawn before them reaches where they stand.
#include "frontend/stage_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace brightdraw::frontend {

namespace {
// An element joins the still layer once unchanged this long: longer than a picture lasts, so that
// a playing element never goes in and out of it.
constexpr engine::Millis kSettle = 120;

Box intersect(const Box& a, const Box& b) {
  const float x0 = std::max(a.left(), b.left());
  const float y0 = std::max(a.top(), b.top());
  const float x1 = std::min(a.right(), b.right());
  const float y1 = std::min(a.bottom(), b.bottom());
  const float w = std::max(0.f, x1 - x0);
  const float h = std::max(0.f, y1 - y0);
  return {x0 + w / 2, y0 + h / 2, w, h};
}

bool blank(const Canvas::Reach& r) { return !r.any && !r.unbounded; }

Canvas::Reach unite(const Canvas::Reach& a, const Canvas::Reach& b) {
  if (blank(a)) return b;
  if (blank(b)) return a;
  Canvas::Reach u;
  u.any = a.any || b.any;
  u.unbounded = a.unbounded || b.unbounded;
  u.x0 = std::min(a.x0, b.x0);
  u.y0 = std::min(a.y0, b.y0);
  u.x1 = std::max(a.x1, b.x1);
  u.y1 = std::max(a.y1, b.y1);
  return u;
}

bool overlaps(const Canvas::Reach& a, const Canvas::Reach& b) {
  if (blank(a) || blank(b)) return false;
  if (a.unbounded || b.unbounded) return true;
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The bits of a number as an unsigned integer of the same size (std::bit_cast is not in every
// standard library the front-ends are built with).
template <class To, class From>
To bits_of(From value) {
  static_assert(sizeof(To) == sizeof(From));
  To bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

class Hash {
 public:
  void add(std::uint64_t v) { h_ = (h_ ^ v) * 0x100000001b3ULL + (h_ >> 29); }
  void add(float v) { add(static_cast<std::uint64_t>(bits_of<std::uint32_t>(v))); }
  void add(double v) { add(bits_of<std::uint64_t>(v)); }
  void add(bool v) { add(static_cast<std::uint64_t>(v ? 1 : 2)); }
  void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void add(const Box& b) {
    add(b.cx);
    add(b.cy);
    add(b.w);
    add(b.h);
  }
  // What a look can see of an element.
  void add(const engine::Element& e) {
    add(static_cast<const void*>(&e));
    add(e.frame());
    add(static_cast<std::uint64_t>(std::hash<std::string>{}(e.text)));
    add(e.visible);
    add(e.x);
    add(e.y);
    add(e.width);
    add(e.height);
    add(e.scale_x);
    add(e.scale_y);
    add(e.ignores_touches);
    add(e.on_tap.empty());
    add(e.on_down.empty());
    add(static_cast<std::uint64_t>(e.children().size()));
  }
  [[nodiscard]] std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};
}  // namespace

StageRenderer::StageRenderer(Canvas& canvas, ArtCache& art, TextRenderer& text, const LookOptions& options)
    : canvas_(canvas), art_(art), text_(text), layer_(canvas.renderer()) {
  book_ = make_look_book(options);
}

void StageRenderer::set_layering(bool on) {
  layering_ = on;
  layer_.invalidate();
  last_drawn_.clear();
}

void StageRenderer::forget_pictures() {
  memory_.clear();
  layer_.invalidate();
  last_drawn_.clear();
}

void StageRenderer::set_deck_colours(DeckColours deck) {
  if (deck == deck_) return;
  deck_ = deck;
  // The cards' elements did not change, so nothing remembered of them may stand.
  forget_pictures();
}

std::vector<DrawnText> StageRenderer::drawn_texts() const {
  std::vector<DrawnText> texts;
  for (const Item& item : items_) {
    if (auto it = memory_.find(item.element); it != memory_.end()) {
      texts.insert(texts.end(), it->second.texts.begin(), it->second.texts.end());
    }
  }
  return texts;
}

bool StageRenderer::draw(const engine::Stage& stage, app::Screen screen, engine::Millis now,
                         std::optional<engine::Point> pointer_down, bool only_if_changed) {
  stage_ = &stage;
  screen_ = screen;
  now_ = now;
  pressed_ = pointer_down ? stage.hit_test(*pointer_down) : nullptr;
  // Another stage, or the same in another arrangement (its looks place some things by it), starts
  // with nothing remembered.
  if (memory_stage_ != &stage || arrangement_ != canvas_.arrangement()) {
    forget_pictures();
    memory_stage_ = &stage;
    arrangement_ = canvas_.arrangement();
  }
  items_.clear();
  const engine::Element& root = stage.root();
  const Frame frame{static_cast<float>(root.x), static_cast<float>(root.y), 1, 1};
  modal_items_.reset();
  for (const auto& child : root.children()) collect(*child, frame, root, std::nullopt);
  // A panel that takes every touch is drawn above everything, even elements added to the stage
  // after it (a button the shell puts on every table), since none of them can be reached.
  if (modal_items_) {
    const auto first = items_.begin() + static_cast<std::ptrdiff_t>(modal_items_->first);
    const auto last = items_.begin() + static_cast<std::ptrdiff_t>(modal_items_->second);
    std::rotate(first, last, items_.end());
  }

  bool changed = false;
  StillLayer::Key shown;
  shown.reserve(items_.size());
  for (Item& item : items_) {
    Memory& m = memory_[item.element];
    item.signature = signature_of(item, m);
    if (!m.drawn || item.signature != m.signature) {
      m.signature = item.signature;
      m.since = now;
    }
    changed = changed || m.moving;
    shown.emplace_back(item.element, item.signature);
  }
  const std::pair<int, int> output{canvas_.output_width(), canvas_.output_height()};
  changed = changed || shown != last_drawn_ || output != last_output_;
  if (only_if_changed && !changed) return false;
  last_drawn_ = std::move(shown);
  last_output_ = output;

  animating_ = false;
  if (!layering_ || !draw_layered(output.first, output.second)) draw_plain();
  return true;
}

void StageRenderer::collect(const engine::Element& e, const Frame& pf, const engine::Element& parent,
                            const std::optional<Box>& clip) {
  if (!e.visible) return;
  Frame f;
  f.cx = pf.cx + (static_cast<float>(e.x - parent.width / 2)) * pf.sx;
  f.cy = pf.cy + (static_cast<float>(e.y - parent.height / 2)) * pf.sy;
  f.sx = pf.sx * static_cast<float>(e.scale_x);
  f.sy = pf.sy * static_cast<float>(e.scale_y);
  const Box box{f.cx, f.cy, static_cast<float>(e.width) * std::abs(f.sx),
                static_cast<float>(e.height) * std::abs(f.sy)};
  // An element of no size (a placing anchor) draws nothing itself, but its children still show.
  const bool has_area = box.w >= 0.01f && box.h >= 0.01f;
  if (!has_area && e.children().empty()) return;

  std::optional<Box> inner = clip;
  if (!e.masked_by.empty()) {
    if (const engine::Element* mask = stage_->find(e.masked_by)) {
      const engine::Point mc = mask->absolute_centre();
      const Box window{static_cast<float>(mc.x), static_cast<float>(mc.y),
                       static_cast<float>(mask->width * mask->scale_x),
                       static_cast<float>(mask->height * mask->scale_y)};
      inner = inner ? intersect(*inner, window) : window;
    }
  }
  const std::size_t first_item = items_.size();
  if (has_area) items_.push_back(Item{&e, book_.find(e.name()), box, f.sx, f.sy, inner, pressed_ == &e, 0});
  for (const auto& child : e.children()) collect(*child, f, e, inner);
  // The last modal panel shown in drawing order is the one that takes the touches.
  if (e.modal) modal_items_ = std::pair{first_item, items_.size()};
}

std::uint64_t StageRenderer::signature_of(const Item& item, const Memory& memory) const {
  Hash h;
  h.add(*item.element);
  h.add(static_cast<const void*>(item.look));
  h.add(item.box);
  h.add(item.sx);
  h.add(item.sy);
  h.add(item.clip.has_value());
  if (item.clip) h.add(*item.clip);
  h.add(item.pressed);
  h.add(static_cast<int>(screen_));
  for (const engine::Element* read : memory.reads) {
    h.add(static_cast<const void*>(read));
    if (read) h.add(*read);
  }
  return h.value();
}

void StageRenderer::draw_item(const Item& item) {
  Memory& m = memory_[item.element];
  if (item.clip) canvas_.push_clip(*item.clip);
  reads_.clear();
  m.texts.clear();
  canvas_.log_texts(&m.texts);
  canvas_.begin_record();
  // A panel that takes every touch while it shows dims what it keeps out of reach.
  if (item.element->modal) canvas_.fill(canvas_.whole(), rgb(0x000000, 0.45f));
  LookContext context{canvas_,  art_,    text_,   StageView{*stage_, &reads_}, *item.element, screen_,
                      item.box, item.sx, item.sy, GameTime{now_, &reads_},     item.pressed};
  context.deck = deck_;
  if (item.look) {
    (*item.look)(context);
  } else {
    look::unknown(context);
  }
  m.reach = canvas_.end_record();
  canvas_.log_texts(nullptr);
  m.span = unite(m.span, m.reach);
  if (item.clip) canvas_.pop_clip();
  m.drawn = true;
  m.moving = reads_.time || reads_.raw_stage || context.animating;
  m.reads = reads_.elements;
  animating_ = animating_ || context.animating;
}

void StageRenderer::draw_plain() {
  canvas_.clear(rgb(0x000000));
  for (const Item& item : items_) draw_item(item);
}

bool StageRenderer::draw_layered(int width, int height) {
  // Which elements the layer holds: the still ones that no moving element drawn before them reaches
  // (else the moving one would show above them instead of below).
  std::vector<char> in_layer(items_.size(), 0);
  std::vector<Canvas::Reach> moving;
  StillLayer::Key key;
  for (size_t i = 0; i < items_.size(); ++i) {
    Memory& m = memory_[items_[i].element];
    const bool still = m.drawn && !m.moving && now_ - m.since >= kSettle;
    if (still) m.span = m.reach;
    bool reached = false;
    for (const Canvas::Reach& r : moving) reached = reached || overlaps(r, m.reach);
    if (still && !reached) {
      in_layer[i] = 1;
      key.emplace_back(items_[i].element, items_[i].signature);
    } else {
      // A moving element counts with all the places it reached while moving (a pulse that only
      // now and then reaches a neighbour keeps it out of the layer, rather than in and out).
      moving.push_back(m.drawn ? m.span : Canvas::Reach{0, 0, 0, 0, false, true});
    }
  }
  if (key.empty()) return false;
  SDL_Texture* texture = layer_.texture(width, height);
  if (!texture) return false;
  if (!layer_.shows(key)) {
    canvas_.set_target(texture);
    canvas_.clear(rgb(0x000000));
    for (size_t i = 0; i < items_.size(); ++i) {
      if (in_layer[i]) draw_item(items_[i]);
    }
    canvas_.set_target(nullptr);
    layer_.painted(std::move(key));
    ++layer_paints_;
  }
  canvas_.copy_whole(texture);
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!in_layer[i]) draw_item(items_[i]);
  }
  // A moving element may have grown into a still one above it since the last frame: then this
  // frame is drawn again without the layer, and the next choice knows where it reaches now.
  for (size_t j = 0; j < items_.size(); ++j) {
    if (in_layer[j]) continue;
    const Canvas::Reach& r = memory_[items_[j].element].reach;
    for (size_t i = j + 1; i < items_.size(); ++i) {
      if (in_layer[i] && overlaps(r, memory_[items_[i].element].reach)) {
        layer_.invalidate();
        draw_plain();
        ++redraws_;
        return true;
      }
    }
  }
  return true;
}

}  // namespace brightdraw::frontend
