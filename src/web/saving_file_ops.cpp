/*
 * Passes renames and removals on to the base class and remembers any success; a later failure does
 * not clear the mark, only take_changed does.
 */
#include "web/saving_file_ops.h"

#include <utility>

namespace brightdraw::web {

int SavingFileOps::rename(const char* from, const char* to) {
  const int result = FileOps::rename(from, to);
  changed_ = changed_ || result == 0;
  return result;
}

int SavingFileOps::unlink(const char* path) {
  const int result = FileOps::unlink(path);
  changed_ = changed_ || result == 0;
  return result;
}

bool SavingFileOps::take_changed() { return std::exchange(changed_, false); }

}  // namespace brightdraw::web
