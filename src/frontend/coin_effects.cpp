// Coin showers, bursts and heaps from a handful of small pictures placed in code, so they cost a few
// copies a frame on any renderer.
#include "frontend/coin_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace brightdraw::frontend::look {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kSpinSteps = 5;
constexpr float kCoinArt = 48;  // design size the coin pictures are painted at

// A fixed scatter in 0..1 per index, so every frame places the same coin in the same lane.
float scatter(int i, int salt) {
  // Unsigned arithmetic, so the products wrap instead of overflowing. The salt gives one coin
  // separate values for size, lane, speed and so on; reusing a salt would tie two of them
  // together. The low 16 bits over 65535 include both 0 and 1.
  unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xffff) / 65535.f;
}

}  // namespace

void coin(LookContext& c, const Box& box, float spin, float alpha) {
  // The sign of the spin is dropped and the rest cut to one of five pictures: 0.5 gives step 2,
  // painted at 0.36. A spin of exactly 1 would give step 5, so the clamp brings it back to 4.
  const int step = std::clamp(static_cast<int>(std::abs(spin) * kSpinSteps), 0, kSpinSteps - 1);
  SDL_Texture* t = art_sized(c, "rewardcoin:" + std::to_string(step), kCoinArt, kCoinArt,
                             [step](Raster& r) { paint_coin(r, static_cast<float>(step) / kSpinSteps * 0.9f); });
  c.canvas.image(t, box, alpha);
}

void sparkle(LookContext& c, const Box& box, float alpha) {
  SDL_Texture* t = art_sized(c, "sparkle", 40, 40, [](Raster& r) {
    const float w = static_cast<float>(r.width());
    const Vec2 m{w / 2, w / 2};
    std::vector<Vec2> v;
    for (int i = 0; i < 8; ++i) {
      // Even points reach far and odd ones stay near the middle, which makes the four tips; the
      // quarter turn back puts the first tip at the top.
      const float a = static_cast<float>(i) * kTurn / 8 - kTurn / 4;
      const float reach = i % 2 == 0 ? w * 0.49f : w * 0.1f;
      v.push_back({m.x + std::cos(a) * reach, m.y + std::sin(a) * reach});
    }
    r.fill([&](Vec2 p) { return sdf::polygon(p, v); }, radial(rgb(0xffffff), rgb(0xffd75e, 0.8f), m, w * 0.5f));
    r.fill([&](Vec2 p) { return sdf::circle(p, m, w * 0.1f); }, solid(rgb(0xffffff)));
  });
  c.canvas.image(t, box, alpha);
}

void coin_shower(LookContext& c, float seconds) {
  constexpr int kCoins = 24;
  // Scale from design units to the box as drawn; the floor of 1 avoids dividing by a zero width.
  const float sx = c.box.w / static_cast<float>(std::max(1.0, c.element.width));
  for (int i = 0; i < kCoins; ++i) {
    const float size = (34 + 18 * scatter(i, 1)) * sx;
    const float lane = c.box.left() + size / 2 + (c.box.w - size) * scatter(i, 2);
    const float speed = (260 + 200 * scatter(i, 3)) * sx;  // design units a second
    const float travel = c.box.h + size * 2;
    // The path is two coin sizes longer than the box, so the wrap happens out of sight: with a box
    // 300 high and a coin of 40, the centre runs from 40 above the top to 40 below the foot, then
    // starts over.
    const float fallen = std::fmod(seconds * speed + scatter(i, 4) * travel, travel);
    const float y = c.box.top() - size + fallen;
    const float sway = std::sin(seconds * 3 + static_cast<float>(i)) * 8 * sx;
    coin(c, Box{lane + sway, y, size, size}, std::sin(seconds * (5 + 3 * scatter(i, 5)) + static_cast<float>(i)));
  }
  for (int i = 0; i < 6; ++i) {
    const float blink = std::sin(seconds * 7 + static_cast<float>(i) * 1.7f);
    // The sine is both size and opacity, so a glint is absent for the negative half of its cycle.
    if (blink <= 0) continue;
    const float size = 30 * blink * sx;
    sparkle(c, Box{c.box.left() + c.box.w * scatter(i, 7), c.box.top() + c.box.h * scatter(i, 8), size, size}, blink);
  }
  c.animating = true;
}

void coin_burst(LookContext& c, float phase) {
  constexpr int kCoins = 20;
  const float sx = c.box.w / static_cast<float>(std::max(1.0, c.element.width));
  // Opaque up to 0.7, then a straight fade: 0.85 gives one half, and 1 or more gives 0.
  const float fade = phase < 0.7f ? 1.f : std::max(0.f, 1 - (phase - 0.7f) / 0.3f);
  for (int i = 0; i < kCoins; ++i) {
    // Each coin owns a sector of 18 degrees and strays at most 10.8 into it, so the ring looks
    // uneven but neighbours never share a direction.
    const float a = (static_cast<float>(i) + scatter(i, 11) * 0.6f) * kTurn / kCoins;
    const float reach = (0.35f + 0.65f * scatter(i, 12)) * c.box.w * 0.5f * phase;
    const float size = (40 + 16 * scatter(i, 13)) * sx * (0.6f + 0.4f * phase);
    // A little lift, then a fall, as if thrown.
    const float drop = phase * phase * 60 * sx;
    // Angles run clockwise from the top, hence sine across and minus cosine down.
    const Box b{c.box.cx + std::sin(a) * reach, c.box.cy - std::cos(a) * reach + drop, size, size};
    coin(c, b, std::sin(phase * 12 + static_cast<float>(i)), fade);
  }
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kTurn / 8 + 0.3f;
    const float reach = c.box.w * 0.42f * phase;
    const float size = 36 * sx * (1 - phase * 0.5f);
    sparkle(c, Box{c.box.cx + std::sin(a) * reach, c.box.cy - std::cos(a) * reach, size, size}, fade);
  }
}

void coin_heap(LookContext& c, float seconds) {
  // Rows of coins, widest at the foot, each row a little behind the one below.
  const float size = std::min(c.box.h / 3.2f, c.box.w / 5.5f);
  // Rows of 5, 4, 3 and 2 coins. They stand 2.86 sizes high and 4.12 wide, within the 3.2 and 5.5
  // that the size was taken from; another row or a wider spacing needs those divisors changed.
  const int rows = 4;
  for (int row = 0; row < rows; ++row) {
    const int count = 5 - row;
    const float y = c.box.bottom() - size * 0.5f - static_cast<float>(row) * size * 0.62f;
    const float span = static_cast<float>(count - 1) * size * 0.78f;
    for (int k = 0; k < count; ++k) {
      const float x = c.box.cx - span / 2 + static_cast<float>(k) * size * 0.78f;
      // A stride of 7 exceeds the longest row, so no two coins share an index. Time plays no part,
      // so the heap stays still while the glints blink.
      const float tilt = scatter(row * 7 + k, 21) * 0.5f;
      coin(c, Box{x, y, size, size}, tilt);
    }
  }
  for (int i = 0; i < 4; ++i) {
    const float blink = std::sin(seconds * 5 + static_cast<float>(i) * 1.6f);
    if (blink <= 0) continue;
    const float s = size * 0.8f * blink;
    sparkle(c,
            Box{c.box.cx + (scatter(i, 31) - 0.5f) * c.box.w * 0.6f,
                c.box.bottom() - size * (0.6f + 1.6f * scatter(i, 32)), s, s},
            blink);
  }
  c.animating = true;
}

}  // namespace brightdraw::frontend::look
