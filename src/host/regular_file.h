// Reading a file that the game keeps: only a regular file, only up to a size, and never waiting on
// a FIFO or reading a device without end.
#pragma once

#include <cstddef>
#include <string>

#include "platform/store_files.h"

namespace brightdraw::host {

// Missing when nothing is at `path`; Bytes for a regular file of at most `max_bytes` (a link to one
// is followed); Unusable for anything else that is there (a FIFO, a device, a directory, a larger
// file); CannotOpen when what is there is out of reach (permissions, a link to nothing, a read error).
[[nodiscard]] platform::StoreFile read_regular_file(const std::string& path, std::size_t max_bytes);

}  // namespace brightdraw::host
