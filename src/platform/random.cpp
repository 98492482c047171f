// Names of the random purposes, as the headless driver and the logs spell them.
#include "platform/random.h"

namespace brightdraw::platform {

std::string_view purpose_name(RandomPurpose purpose) {
  switch (purpose) {
    case RandomPurpose::Deck: return "deck";
    case RandomPurpose::DoubleUp: return "doubleup";
    case RandomPurpose::Wheel: return "wheel";
    case RandomPurpose::Reminder: return "reminder";
  }
  return "?";
}

}  // namespace brightdraw::platform
