// Asks fontconfig for each face; DejaVu is preferred, any sans family that matches will do.
#include "desktop/fonts.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace brightdraw::desktop {

namespace {

// Resolves each typeface to a font file on disk, one face at a time and in a fixed order.
// find_font_files hands a pattern to match, which returns a path, or an empty string for anything
// unusable. An empty result is then filled from an earlier entry of the same array, so the first
// two faces must be settled before the later ones.
std::string match(FcConfig* config, const char* pattern_text) {
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text)), FcPatternDestroy);
  if (!pattern) return {};
  // FcFontMatch expects a pattern that has been through both substitutions: this one applies the
  // configuration's rules, the next fills in what is still unset.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> found(FcFontMatch(config, pattern.get(), &result),
                                                                FcPatternDestroy);
  if (!found) return {};
  FcChar8* file = nullptr;
  if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
  // The file name belongs to the matched pattern, so it is copied before found is destroyed.
  std::string path(reinterpret_cast<const char*>(file));
  // Only outline fonts that SDL_ttf can open.
  const std::string ext = std::filesystem::path(path).extension().string();
  if (ext != ".ttf" && ext != ".otf" && ext != ".TTF" && ext != ".OTF") return {};
  return std::filesystem::exists(path) ? path : std::string{};
}

}  // namespace

std::array<std::string, frontend::kFaceCount> find_font_files() {
  if (!FcInit()) throw std::runtime_error("fontconfig could not be initialised");
  FcConfig* config = FcConfigGetCurrent();
  const std::array<const char*, frontend::kFaceCount> patterns = {
      "DejaVu Sans:style=Book",  "DejaVu Sans:style=Bold",      "DejaVu Sans Condensed:style=Condensed Bold",
      "DejaVu Serif:style=Bold", "DejaVu Sans Mono:style=Book", "DejaVu Sans Mono:style=Bold"};
  std::array<std::string, frontend::kFaceCount> files;
  for (size_t i = 0; i < patterns.size(); ++i) {
    files[i] = match(config, patterns[i]);
    // A missing face falls back to the plain or bold sans.
    if (files[i].empty() && i > 0) files[i] = files[i == 3 || i == 5 ? 1 : 0];
    // Still empty only for the first face: a later one can fall back on files[0], which is filled
    // by then.
    if (files[i].empty()) {
      throw std::runtime_error(std::string("no font found for \"") + patterns[i] +
                               "\" through fontconfig; install the Debian package fonts-dejavu-core");
    }
  }
  return files;
}

}  // namespace brightdraw::desktop
