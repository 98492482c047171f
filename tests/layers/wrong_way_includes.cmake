# A layer that includes a header of a layer above it must not build. Each case compiles two one-line
# probes with the include directories of the lower layer's library: a header it may include (so the
# include roots work at all) must compile, and the higher layer's header must not be found.
# Case: the layer, a header it may include, a header above it.
set(wrong_way_cases
  "app|app/game_context.h|table/table_layout.h"
  "table|app/feature_links.h|bonus/free_chips_page_layout.h"
  "rules|rules/machine_rules.h|engine/stage.h"
  "sandbox|platform/facebook.h|table/table_layout.h"
)
foreach(case IN LISTS wrong_way_cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 layer)
  list(GET parts 1 allowed)
  list(GET parts 2 forbidden)
  string(REGEX REPLACE "/.*" "" above "${forbidden}")
  set(name layers.${layer}_cannot_include_${above})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND}
    -DCOMPILER=${CMAKE_CXX_COMPILER}
    "-DINCLUDES=$<JOIN:$<TARGET_PROPERTY:brightdraw_${layer},INCLUDE_DIRECTORIES>,|>"
    -DALLOWED=${allowed} -DFORBIDDEN=${forbidden} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}
    -P ${CMAKE_CURRENT_LIST_DIR}/compile_probe.cmake)
endforeach()
