// The artwork cache past its budget: the pictures used longest ago go and are painted again when
// asked for; those of the last frame stay, whatever the budget; a denser screen has room for as
// many pictures as a plain one.
#include "frontend/art_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace brightdraw::frontend {
namespace {

class ArtCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // A 100 x 100 picture: 40000 bytes.
  static SDL_Texture* picture(ArtCache& art, const std::string& key) {
    return art.get(key, 100, 100, [](Raster& r) { r.fill_solid([](Vec2) { return -1.f; }, rgb(0x336699)); });
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(ArtCacheTest, PastTheBudgetTheLeastRecentlyUsedGoAndArePaintedAgain) {
  ArtCache art(renderer_, 100000);  // room for two pictures
  picture(art, "a");
  art.begin_frame();
  picture(art, "b");
  art.begin_frame();
  picture(art, "c");
  art.begin_frame();
  picture(art, "b");  // b is used again: a is now the oldest
  art.begin_frame();
  EXPECT_LE(art.pixel_bytes(), 100000u);
  const long painted = art.paints();
  picture(art, "b");
  EXPECT_EQ(art.paints(), painted) << "b was kept";
  picture(art, "a");
  EXPECT_EQ(art.paints(), painted + 1) << "a went first and is painted again";
}

TEST_F(ArtCacheTest, PicturesOfTheLastFrameStayOverBudget) {
  ArtCache art(renderer_, 50000);  // room for one picture
  for (const char* key : {"a", "b", "c"}) picture(art, key);
  art.begin_frame();
  EXPECT_EQ(art.size(), 3u) << "all three were drawn in the frame just ended";
  const long painted = art.paints();
  for (const char* key : {"a", "b", "c"}) picture(art, key);
  EXPECT_EQ(art.paints(), painted);
  art.begin_frame();
  picture(art, "c");
  art.begin_frame();  // a and b were last used two frames ago
  EXPECT_EQ(art.size(), 1u);
  EXPECT_LE(art.pixel_bytes(), 50000u);
}

TEST_F(ArtCacheTest, TheBudgetGrowsWithTheArtScalesSquare) {
  // Room for one picture at one pixel a design unit, for four at two pixels, and never less than
  // the budget itself below one.
  const struct {
    float art_scale;
    size_t kept;
  } cases[] = {{1.f, 1}, {2.f, 4}, {0.5f, 1}};
  for (const auto& c : cases) {
    ArtCache art(renderer_, 40000);
    for (const char* key : {"a", "b", "c", "d", "e"}) picture(art, key);
    art.begin_frame(c.art_scale);
    picture(art, "e");
    art.begin_frame(c.art_scale);  // a to d were last used two frames ago
    EXPECT_EQ(art.size(), c.kept) << "art scale " << c.art_scale;
  }
}

}  // namespace
}  // namespace brightdraw::frontend
