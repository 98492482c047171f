// One registration per outside service; each feature adds its own words here.
#include "cli/service_answers.h"

#include "cli/harness.h"

namespace brightdraw::cli {

void register_service_answers(Harness& harness) { (void)harness; }

}  // namespace brightdraw::cli
