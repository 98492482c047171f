// The stores' system calls on /data, noting each file that took its new contents. A store's write
// ends in a rename inside the mounted folder, all in one turn of the page, so the background copy to
// IndexedDB never finds a half-written file: it copies files one by one, each whole, and a store is
// one file, so a tab killed in the middle of a copy leaves every store old or new.
#pragma once

#include "host/file_ops.h"

namespace brightdraw::web {

class SavingFileOps final : public host::FileOps {
 public:
  int rename(const char* from, const char* to) override;
  int unlink(const char* path) override;

  // Whether a file changed since the last call.
  bool take_changed();

 private:
  bool changed_ = false;
};

}  // namespace brightdraw::web
