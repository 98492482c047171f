// The rating panel: its stars, its two buttons and where a confirmed rating sends the player.
#include "services/rate_prompt.h"

#include "app/chip_credit.h"
#include "app/game_context.h"
#include "app/named_handler.h"
#include "services/rate_prompt_layout.h"

namespace brightdraw::services {

using app::Screen;
using engine::Point;

// Runs the rating panel on the three tables, from its layout to the player's answer. `build_stage`
// lays it out hidden, `setup_table` arms it on each table visit, and `offer_rating_after_win`
// shows it as long as the profile holds no "Rate_app_var". A star press keeps its number in
// `rate_count`, which `confirm_rating` reads to choose the page it opens.
std::string star_name(int k) { return "app_star_" + std::to_string(k); }

namespace {

// Lights the stars up to `lit` and dims the rest: with 3, stars 1 to 3 hold `kStarLit` and stars 4
// and 5 hold `kStarUnlit`.
void light_stars(engine::Stage& stage, int lit) {
  for (int k = 1; k <= kStars; ++k) stage.get(star_name(k)).hold(k <= lit ? kStarLit : kStarUnlit);
}

}  // namespace

// The rating prompt's handlers, by their given names.
namespace handler {
constexpr app::NamedHandler<void (RatePrompt::*)(int)> rate_with_stars{"rate_app_fun", &RatePrompt::rate_with_stars};
constexpr app::NamedHandler<void (RatePrompt::*)()> cancel_rating{"rate_app_cancel_fun", &RatePrompt::cancel_rating};
constexpr app::NamedHandler<void (RatePrompt::*)()> confirm_rating{"rated_fun", &RatePrompt::confirm_rating};
}  // namespace handler

void RatePrompt::build_stage(app::Stages& stages) {
  for (Screen table : {Screen::JacksOrBetter, Screen::JokersWild, Screen::DeucesWild}) {
    engine::Stage& stage = stages.of(table);
    // Over the cards, so answered before anything under it takes a touch again.
    engine::Element& panel = stage.add("", rating::kApprate, Point{640, 300}, 600, 400);
    panel.visible = false;
    panel.modal = true;
    for (int k = 1; k <= kStars; ++k) {
      // The centres run from x 100 for star 1 to x 500 for star 5, so the row sits evenly in the
      // 600 wide panel.
      stage.add(rating::kApprate, star_name(k), Point{100.0 + 100 * (k - 1), 180}, 90, 90, 2).hold(kStarLit);
    }
    stage.add(rating::kApprate, rating::kRateCancel, Point{160, 330}, 220, 80);
    stage.add(rating::kApprate, rating::kRated, Point{440, 330}, 220, 80);
  }
}

void RatePrompt::setup_table() {
  engine::Stage& stage = game_.current_stage();
  stage.get(rating::kApprate).visible = false;
  // Until a star is pressed the rating stands at five, so confirming straight away takes the store
  // page branch.
  rate_count = kStars;
  for (int k = 1; k <= kStars; ++k) {
    // Binds `k`, so that one handler serves the whole row and learns which star was pressed.
    app::attach(stage.get(star_name(k)).on_down, *this, handler::rate_with_stars, k);
  }
  app::attach(stage.get(rating::kRateCancel).on_tap, *this, handler::cancel_rating);
  app::attach(stage.get(rating::kRated).on_tap, *this, handler::confirm_rating);
}

void RatePrompt::offer_rating_after_win() {
  if (game_.run.rate_us_var == 1) {
    engine::Stage& stage = game_.current_stage();
    if (!game_.profile().has("Rate_app_var")) {
      light_stars(stage, kStars);
      stage.get(rating::kApprate).visible = true;
    } else {
      stage.get(rating::kApprate).visible = false;
    }
  }
  // Cleared whether or not the panel was shown, so each setting to 1 gives at most one offer.
  game_.run.rate_us_var = 0;
}

void RatePrompt::rate_with_stars(int k) {
  game_.click();
  light_stars(game_.current_stage(), k);
  rate_count = k;
}

// Leaves the profile untouched, so the prompt can come back the next time `rate_us_var` is 1.
void RatePrompt::cancel_rating() {
  game_.click();
  game_.current_stage().get(rating::kApprate).visible = false;
}

void RatePrompt::confirm_rating() {
  game_.click();
  game_.current_stage().get(rating::kApprate).visible = false;
  // Set for any number of stars, which ends further offers.
  game_.profile().set("Rate_app_var", 1);
  std::string address = game_.config().feedback_form_url;
  if (rate_count == kStars) {
    address = game_.config().store_page_url;
    // Writes the profile, "Rate_app_var" with it; fewer stars leave that to the next write.
    app::credit_chips(game_, kFiveStarReward);
  }
  game_.ports().url_opener->open(address, "_self");
}

void RatePrompt::dump(nlohmann::json& fields) const { fields["rate_count"] = rate_count; }

}  // namespace brightdraw::services
