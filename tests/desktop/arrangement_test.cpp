// The phone arrangements: the wide one is the layout tables' own, restored element for element;
// held upright or sideways every element a touch can reach is a finger wide each way, upright
// inside the upright screen; touches find the elements where the arrangement put them; and while
// the front-end covers the game (the notice to turn the phone), its touches reach nothing; and the
// screens drawn upright and sideways show no text smaller than a phone can read.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cli/harness.h"
#include "desktop/fonts.h"
#include "frontend/frame_painter.h"
#include "frontend/input_router.h"
#include "frontend/overlay_dialogs.h"
#include "frontend/placements.h"
#include "frontend/stage_arranger.h"
#include "support/temp_dir.h"

namespace brightdraw::frontend {
namespace {

using Geometry = std::tuple<double, double, double, double>;

std::map<std::string, Geometry> geometry_of(const engine::Stage& stage) {
  std::map<std::string, Geometry> out;
  for (const engine::Element* e : stage.in_drawing_order()) out[e->name()] = {e->x, e->y, e->width, e->height};
  return out;
}

struct ArrangementTest : ::testing::Test {
  brightdraw::testing::TempDir dir;
  cli::Harness harness{cli::HarnessOptions{.data_dir = dir.path()}};
  StageArranger arranger;
  app::Stages& stages() { return harness.game().stages(); }
};

TEST_F(ArrangementTest, TheWideArrangementRestoresEveryElementAsTheLayoutTablesBuiltIt) {
  std::map<app::Screen, std::map<std::string, Geometry>> built;
  for (app::Screen s : app::kAllScreens) built[s] = geometry_of(stages().of(s));
  for (Arrangement a : {Arrangement::Upright, Arrangement::Sideways, Arrangement::Upright, Arrangement::Wide}) {
    arranger.arrange(stages(), a);
  }
  for (app::Screen s : app::kAllScreens) EXPECT_EQ(geometry_of(stages().of(s)), built[s]) << app::screen_name(s);
}

// Every element that takes touches and is not inside a panel the arrangement leaves alone: at least
// a finger each way and, when `inside` is given, within it (the pull-down sliding in its window is
// seen only through it, so what a mask clips is left out of that).
void expect_finger_sized(const engine::Stage& stage, Arrangement arrangement, const DesignArea* inside,
                         const std::string& screen) {
  const auto& skipped = panels_needing_sideways();
  const std::function<void(const engine::Element&, bool)> visit = [&](const engine::Element& e, bool masked) {
    if (arrangement == Arrangement::Upright && std::find(skipped.begin(), skipped.end(), e.name()) != skipped.end())
      return;
    masked = masked || !e.masked_by.empty();
    if (!e.ignores_touches) {
      EXPECT_GE(e.width, kFingerUnits) << screen << ": " << e.name();
      EXPECT_GE(e.height, kFingerUnits) << screen << ": " << e.name();
      const engine::Point c = e.absolute_centre();
      if (inside && !masked) {
        EXPECT_TRUE(c.x - e.width / 2 >= 0 && c.x + e.width / 2 <= inside->width && c.y - e.height / 2 >= 0 &&
                    c.y + e.height / 2 <= inside->height)
            << screen << ": " << e.name() << " at " << c.x << ", " << c.y;
      }
    }
    for (const auto& child : e.children()) visit(*child, masked);
  };
  for (const auto& child : stage.root().children()) visit(*child, false);
}

TEST_F(ArrangementTest, OnAPhoneEveryTouchableElementIsAFingerWideAndUprightInsideTheScreen) {
  for (Arrangement a : {Arrangement::Upright, Arrangement::Sideways}) {
    arranger.arrange(stages(), a);
    const DesignArea upright = kUprightArea;
    for (app::Screen s :
         {app::Screen::Lobby, app::Screen::JacksOrBetter, app::Screen::JokersWild, app::Screen::DeucesWild}) {
      expect_finger_sized(stages().of(s), a, a == Arrangement::Upright ? &upright : nullptr,
                          std::string(a == Arrangement::Upright ? "upright " : "sideways ") + app::screen_name(s));
    }
  }
}

TEST_F(ArrangementTest, TouchesFindTheElementsWhereTheArrangementPutThem) {
  harness.wait(2500);
  harness.tap("login");
  harness.wait(3000);
  const engine::Stage& table = stages().of(app::Screen::JacksOrBetter);
  // The deal button at the foot of the upright screen, below the wide design area.
  const engine::Point upright_deal{476, 1150};
  EXPECT_EQ(table.hit_test(upright_deal), nullptr);
  arranger.arrange(stages(), Arrangement::Upright);
  ASSERT_NE(table.hit_test(upright_deal), nullptr);
  EXPECT_EQ(table.hit_test(upright_deal)->name(), "deal");
  // Played there, the touch deals.
  if (stages().of(app::Screen::Lobby).get("spin_page").visible) harness.tap("remove_butn");
  harness.wait(800);
  harness.tap("jacks_or_better");
  harness.wait(1500);
  const auto balance = harness.game().profile().number("score");
  harness.press(upright_deal);
  harness.release(upright_deal);
  harness.wait(1500);
  EXPECT_EQ(harness.game().profile().number("score"), *balance - 1);
}

TEST_F(ArrangementTest, APressMadeWhileTheGameIsCoveredReachesOnlyTheCover) {
  harness.wait(2500);
  OverlayDialogs overlay(harness.loop());
  InputRouter router(harness.game(), overlay);
  bool covered = true;
  std::vector<engine::Point> cover_taps;
  router.set_cover([&covered] { return covered; }, [&cover_taps](engine::Point at) { cover_taps.push_back(at); });
  const engine::Point login = stages().of(app::Screen::Title).get("login").absolute_centre();
  router.press(login);
  covered = false;  // uncovered before the release: the press still counts for nothing
  router.release(login);
  harness.wait(100);
  EXPECT_EQ(harness.game().screen(), app::Screen::Title);
  ASSERT_EQ(cover_taps.size(), 1u);  // the cover's, at the release
  EXPECT_EQ(cover_taps[0].x, login.x);
  router.press(login);
  router.release(login);
  harness.wait(100);
  EXPECT_EQ(harness.game().screen(), app::Screen::Lobby);
}

// The front-end's drawing tools on SDL's offscreen driver and software renderer, as the desktop's
// tests draw.
struct OffscreenSdl {
  OffscreenSdl() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    started = SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
  }
  ~OffscreenSdl() {
    TTF_Quit();
    SDL_Quit();
  }
  bool started = false;
};

struct PhonePainter {
  explicit PhonePainter(OverlayDialogs& overlay) : painter({&text, &canvas, &art, &renderer, &overlay}) {}
  PhonePainter(const PhonePainter&) = delete;
  PhonePainter& operator=(const PhonePainter&) = delete;
  ~PhonePainter() {
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
  }
  SDL_Window* window = SDL_CreateWindow("phone", 0, 0, 1280, 1280, SDL_WINDOW_HIDDEN);
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  TextRenderer text{sdl, desktop::find_font_files()};
  Canvas canvas{sdl, text};
  ArtCache art{sdl};
  StageRenderer renderer{canvas, art, text, LookOptions{}};
  FramePainter painter;
};

TEST_F(ArrangementTest, DrawnUprightOrSidewaysNoTextOfTheLobbyOrATableIsTooSmallToRead) {
  const OffscreenSdl sdl;
  ASSERT_TRUE(sdl.started) << SDL_GetError();
  OverlayDialogs overlay(harness.loop());
  PhonePainter phone(overlay);
  // The texts of the screen, upright (a 390 x 693 CSS pixel canvas at three pixels each) and sideways.
  const auto check = [&](const std::string& what) {
    for (const auto& [arrangement, width, height] :
         {std::tuple{Arrangement::Upright, 1170, 2080}, std::tuple{Arrangement::Sideways, 2080, 1170}}) {
      arranger.arrange(stages(), arrangement);
      overlay.set_arrangement(arrangement);
      phone.painter.paint(harness.game(), std::nullopt, harness.loop().now(), width, height, false, arrangement);
      const std::vector<DrawnText> texts = phone.painter.drawn_texts();
      EXPECT_FALSE(texts.empty()) << what;
      for (const DrawnText& t : texts) {
        // A size is rounded to whole pixels, a third of a unit here.
        EXPECT_GE(t.size, kLeastPhoneText - 0.5f) << what << ": \"" << t.text << "\"";
      }
    }
    arranger.arrange(stages(), Arrangement::Wide);
  };
  harness.wait(2500);
  check("the title");
  harness.tap("login");
  harness.wait(3000);
  check("the lobby with the day's wheel");
  harness.tap("remove_butn");
  harness.wait(800);
  check("the lobby");
  harness.tap("jacks_or_better");
  harness.wait(1500);
  harness.tap("hint_switch");
  harness.random().queue_cards(std::vector<int>{11, 24, 3, 18, 33, 40, 41, 45});
  harness.tap("deal");
  harness.wait(1500);
  harness.tap("card_1");
  harness.tap("card_2");
  check("a held hand");
  harness.tap("deal");
  harness.wait(3000);
  check("a win");
  harness.tap("double_up");
  harness.wait(1500);
  check("the double-up");
  harness.tap("collect");
  harness.wait(3000);
  harness.tap("pay_table");
  harness.wait(800);
  check("the pay table");
}

}  // namespace
}  // namespace brightdraw::frontend
