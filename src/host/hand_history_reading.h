// The hand history read without changing anything: for `brightdraw-cli history`, and for a run that
// cannot write its history (it still shows the hands in it). A history in a directory the user
// cannot write is read too.
#pragma once

#include <optional>
#include <string>

#include "platform/hand_history.h"

namespace brightdraw::host {

struct HistoryReading {
  std::optional<platform::LoadedHands> loaded;  // nullopt when the history cannot be read
  std::string note;                             // why it cannot, or what of it could not be read
};

// The history of `data_dir`: no hands when there is none.
HistoryReading read_hand_history(const std::string& data_dir);
// The same for the history at `path`, whose directory's links are resolved already.
HistoryReading read_history_file(const std::string& path);

}  // namespace brightdraw::host
