// The store files' default opening, for implementations that only know how to read.
#include "platform/store_files.h"

namespace brightdraw::platform {

StoreFile StoreFiles::open(const std::string& store) {
  std::optional<std::string> bytes = read(store);
  if (!bytes) return {};
  return {StoreFile::State::Bytes, std::move(*bytes), ""};
}

}  // namespace brightdraw::platform
