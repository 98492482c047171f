// Win displays and their frame scripts.
#include "table/win_displays.h"

#include "table/table_layout.h"

namespace brightdraw::table {

namespace {

// The frame count is read once, here, and captured by value because the script runs long after
// this function has returned.
void stand_still_at_the_end(engine::Element& e) {
  const int last = e.frames();
  e.set_frame_script(last, [last](engine::Element& self) { self.hold(last); });
}

}  // namespace

// The panel's scripts keep references to the two text elements, so both must live as long as the
// panel can play.
void install_animation_scripts(engine::Stage& stage) {
  using namespace element;
  engine::Element& amount = stage.get(kWinningText);
  engine::Element& name = stage.get(kWinnerKind);
  engine::Element& panel = stage.get(kYouWin);
  // Runs at each replay, so texts left visible by an earlier win stay out of sight until the last
  // picture.
  panel.set_frame_script(1, [&amount, &name](engine::Element&) {
    amount.visible = false;
    name.visible = false;
  });
  panel.set_frame_script(kYouWinPictures, [&amount, &name](engine::Element& self) {
    self.hold(kYouWinPictures);
    amount.visible = true;
    name.visible = true;
  });
  stand_still_at_the_end(stage.get(kConsBlinkWin));
  stand_still_at_the_end(stage.get(kCoinPlus));
}

void reset_winning_star(engine::Stage& stage) {
  engine::Element& star = stage.get(element::kWinningStar);
  star.visible = false;
  // Holding at picture 1 also stops a star that is still playing.
  star.hold(1);
  for (int i = 1; i <= 5; ++i) stage.get(element::starmove(i)).hold(1);
}

void play_winning_star(engine::Stage& stage) {
  engine::Element& star = stage.get(element::kWinningStar);
  star.visible = true;
  star.play_from(1);
  for (int i = 1; i <= 5; ++i) stage.get(element::starmove(i)).play_from(1);
}

void open_you_win(engine::Stage& stage) {
  engine::Element& panel = stage.get(element::kYouWin);
  panel.visible = true;
  // The panel may have been shrunk away after an earlier win, and would otherwise reopen at that
  // size.
  panel.scale_x = 1;
  panel.scale_y = 1;
  panel.play_from(1);
}

// The scale is left alone here; `open_you_win` restores it.
void clear_you_win(engine::Stage& stage) {
  stage.get(element::kYouWin).visible = false;
  stage.get(element::kWinningText).text.clear();
  stage.get(element::kWinnerKind).text.clear();
}

void show_and_play(engine::Element& e) {
  e.visible = true;
  e.play_from(1);
}

}  // namespace brightdraw::table
