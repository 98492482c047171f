# Writes the page's service worker into PAGE_DIR from TEMPLATE: the list of files the page loads
# (FILES, relative to PAGE_DIR) and a version made from their contents, so that every build with
# other files is a new worker with a cache of its own.
#   cmake -DPAGE_DIR=... -DTEMPLATE=.../service_worker.js -DFILES="index.html;game.js;..." -P write_service_worker.cmake
set(hashes "")
set(quoted "")
foreach(file IN LISTS FILES)
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 digest "${hashes}")
string(SUBSTRING ${digest} 0 16 PAGE_VERSION)
list(JOIN quoted ", " PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/service_worker.js @ONLY)
