// Opening the sandbox leaderboard so that its file never stops the game: a damaged file is set
// aside and a new board made; a board that cannot be opened or written lives in the run's memory.
#pragma once

#include <memory>
#include <string>

#include "sandbox/sqlite_leaderboard.h"

namespace brightdraw::host {

// Either way one line on stderr says what happened and to which file.
[[nodiscard]] std::unique_ptr<sandbox::SqliteLeaderboard> open_sandbox_leaderboard(const std::string& data_dir);

}  // namespace brightdraw::host
