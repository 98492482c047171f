// The typefaces of the game, found through fontconfig among the fonts Debian ships.
#pragma once

#include <array>
#include <string>

namespace brightdraw::desktop {

enum class Face { Sans, SansBold, CondensedBold, SerifBold, Mono, MonoBold };
inline constexpr int kFaceCount = 6;

// The font file of each face. Throws std::runtime_error naming the missing face and the package to
// install when fontconfig finds no usable file.
std::array<std::string, kFaceCount> find_font_files();

}  // namespace brightdraw::desktop
