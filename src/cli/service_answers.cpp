// One registration per outside service; each feature adds its own words here.
#include "cli/service_answers.h"

#include "cli/fake_facebook.h"
#include "cli/fake_game_services.h"
#include "cli/fake_http.h"
#include "cli/fake_interstitial_ads.h"
#include "cli/fake_video.h"
#include "cli/harness.h"

namespace brightdraw::cli {

void register_service_answers(Harness& harness) {
  register_facebook_answers(harness);
  register_video_answers(harness);
  register_game_services_answers(harness);
  register_probe_answers(harness);
  register_ad_answers(harness);
}

}  // namespace brightdraw::cli
