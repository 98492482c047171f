// The files the page keeps between visits. They live under /data, which boot.js mounts on the
// browser's IndexedDB and loads before main() runs; writes reach IndexedDB only when saved.
#pragma once

namespace brightdraw::web {

inline constexpr const char* kDataDir = "/data";

// Copies /data to IndexedDB in the background (boot.js); `Module.status.saves` counts the copies
// finished.
void save_data_files();

}  // namespace brightdraw::web
