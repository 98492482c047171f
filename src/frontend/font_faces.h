// The typefaces the game draws with; each front-end finds or ships the files behind them.
#pragma once

namespace brightdraw::frontend {

enum class Face { Sans, SansBold, CondensedBold, SerifBold, Mono, MonoBold };
inline constexpr int kFaceCount = 6;

}  // namespace brightdraw::frontend
