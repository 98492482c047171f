// The `answer` words of the headless driver: each outside service registers how its answers arrive.
#pragma once

namespace brightdraw::cli {

class Harness;

void register_service_answers(Harness& harness);

}  // namespace brightdraw::cli
