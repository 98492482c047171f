// Opening the sandbox leaderboard so that its file never stops the game: a damaged file is set
// aside and a new board made; a board that cannot be opened or written lives in the run's memory,
// and so does one whose file fails in the middle of the run.
#pragma once

#include <memory>
#include <string>

#include "sandbox/leaderboard.h"

namespace brightdraw::host {

// Each fall-back says in one line on stderr what happened and to which file.
[[nodiscard]] std::unique_ptr<sandbox::Leaderboard> open_sandbox_leaderboard(const std::string& data_dir);

}  // namespace brightdraw::host
