// The rate-the-game prompt on the fifth win of a run: five stars, cancel, or confirm, which opens the
// store page with a 100-chip reward for five stars and the feedback form for fewer.
#pragma once

#include <cstdint>
#include <string>

#include "app/component.h"
#include "app/feature_links.h"

namespace brightdraw::services {

inline constexpr int kStars = 5;
inline constexpr std::int64_t kFiveStarReward = 100;
inline constexpr int kStarUnlit = 1;
inline constexpr int kStarLit = 2;

// The name of star `k` (1..5): `app_star_k`.
[[nodiscard]] std::string star_name(int k);

class RatePrompt final : public app::Component, public app::RatePromptLink {
 public:
  using Component::Component;

  void build_stage(app::Stages& stages) override;
  void dump(nlohmann::json& fields) const override;

  void setup_table();  // `apprate` hidden, `rate_count` 5, its buttons armed
  void offer_rating_after_win() override;
  void rate_with_stars(int k);  // `rate_app_fun`
  void cancel_rating();         // `rate_app_cancel_fun`
  void confirm_rating();        // `rated_fun`

  // Title set-up: all stars lit.
  void reset_stars() { rate_count = kStars; }
  int rate_count = kStars;
};

}  // namespace brightdraw::services
