// Painting one card picture at a table's card size (200 x 290 design units) at an art scale: 1 for
// a 1280 x 720 window, 2.6 for a phone's screen. A face is painted once and kept (the art cache), so
// this is the cost of the frame that first shows it: a pip card, the three court figures, the
// joker, a wild deuce and two backs.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "desktop/fonts.h"
#include "frontend/card_art.h"

namespace {

using brightdraw::frontend::DeckColours;
using brightdraw::frontend::Raster;
using brightdraw::frontend::TextRenderer;

// The faces: 5 of spades, jack, queen and king of spades, the joker, the deuce of spades marked
// wild (-2), the Jacks or Better back and the Deuces Wild back.
void BM_PaintCard(benchmark::State& state) {
  const int face = static_cast<int>(std::abs(state.range(0)));
  const bool wild = state.range(0) < 0;
  const float scale = static_cast<float>(state.range(1)) / 10.f;
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    TextRenderer text(renderer, brightdraw::desktop::find_font_files());
    const int w = static_cast<int>(std::lround(200 * scale));
    const int h = static_cast<int>(std::lround(290 * scale));
    for (auto _ : state) {
      Raster r(w, h);
      brightdraw::frontend::paint_card(r, text, face, DeckColours::Two, wild);
      benchmark::DoNotOptimize(r);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}
BENCHMARK(BM_PaintCard)
    ->ArgsProduct({{5, 11, 12, 13, 53, -2, 55, 58}, {10, 26}})
    ->ArgNames({"face", "scale_x10"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
