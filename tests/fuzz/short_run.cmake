# The short fuzz run of the test command: scripts/fuzz builds its own clang tree (build-fuzz/) and
# runs each target from its seed corpus for a few seconds. The long run is `scripts/fuzz --long`.
find_program(BRIGHTDRAW_CLANG NAMES clang++-14 clang++)
if(BRIGHTDRAW_CLANG)
  add_test(NAME fuzz_short_run COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/fuzz --seconds 20)
  set_tests_properties(fuzz_short_run PROPERTIES TIMEOUT 1200)
else()
  message(WARNING "clang++ not found: the short fuzz run is left out of the tests")
endif()
