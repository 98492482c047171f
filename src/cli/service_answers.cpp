// One registration per outside service; each feature adds its own words here.
#include "cli/service_answers.h"

#include "cli/fake_facebook.h"
#include "cli/fake_video.h"
#include "cli/harness.h"

namespace brightdraw::cli {

void register_service_answers(Harness& harness) {
  register_facebook_answers(harness);
  register_video_answers(harness);
}

}  // namespace brightdraw::cli
