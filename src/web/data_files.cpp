/*
 * Hands the saving over to the page's script, `Module.saveDataFiles`.
 */
#include "web/data_files.h"

#include <emscripten.h>

namespace brightdraw::web {

void save_data_files() { EM_ASM(Module.saveDataFiles()); }

}  // namespace brightdraw::web
