// The typefaces of the game, found through fontconfig among the fonts Debian ships.
#pragma once

#include <array>
#include <string>

#include "frontend/font_faces.h"

namespace brightdraw::desktop {

// The font file of each face. Throws std::runtime_error naming the missing face and the package to
// install when fontconfig finds no usable file.
std::array<std::string, frontend::kFaceCount> find_font_files();

}  // namespace brightdraw::desktop
