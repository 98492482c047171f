# The game's folders as one library each, a layer over the layers it links.
#
# Every include is written "folder/file.h" from src/, so a plain -Isrc would let any folder reach any
# other. Instead each folder gets an include root of its own in the build tree that holds a link to
# that folder alone; a library publishes its root, and the roots of the libraries it links come with
# them. A folder therefore sees itself and the layers below it, and an include of a layer above fails
# with "file not found". Each folder's sources are globbed so that adding a file needs no edit here.

set(BRIGHTDRAW_SRC ${CMAKE_CURRENT_LIST_DIR}/../src)
cmake_path(NORMAL_PATH BRIGHTDRAW_SRC)

# Sets `out` to the include root that exposes src/<folder> and nothing else.
function(brightdraw_include_root folder out)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${BRIGHTDRAW_SRC}/${folder} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# brightdraw_layer(<target> FOLDER <folder> [EXCLUDE <regex>] [LINKS <libraries>...])
# A static library of src/<folder>/*.cpp (a program's main.cpp left out), on the libraries it links.
function(brightdraw_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "FOLDER;EXCLUDE" "LINKS")
  file(GLOB sources CONFIGURE_DEPENDS ${BRIGHTDRAW_SRC}/${layer_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${layer_EXCLUDE}")
  endif()
  brightdraw_include_root(${layer_FOLDER} root)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${layer_LINKS})
endfunction()

# The layers every front-end builds, the browser's included: rules, engine, the ports, the game
# context, the trainer, the features and the sandbox. The sandbox's leaderboard keeps its board in SQLite; without
# SQLITE (the browser has none to link) that file is left out.
function(brightdraw_core_layers)
  cmake_parse_arguments(PARSE_ARGV 0 core "SQLITE" "" "")
  find_package(nlohmann_json 3 REQUIRED)
  brightdraw_layer(brightdraw_rules FOLDER rules)
  brightdraw_layer(brightdraw_engine FOLDER engine)
  brightdraw_layer(brightdraw_platform FOLDER platform LINKS brightdraw_rules)
  brightdraw_layer(brightdraw_app FOLDER app
    LINKS brightdraw_engine brightdraw_platform brightdraw_rules nlohmann_json::nlohmann_json)
  # The trainer's checks and the statistics of the hand history; the tables price every draw with it.
  brightdraw_layer(brightdraw_trainer FOLDER trainer LINKS brightdraw_rules brightdraw_platform)
  brightdraw_layer(brightdraw_table FOLDER table LINKS brightdraw_app brightdraw_trainer)
  foreach(feature bonus services Txt)
    brightdraw_layer(brightdraw_${feature} FOLDER ${feature} LINKS brightdraw_app)
  endforeach()
  if(core_SQLITE)
    find_package(SQLite3 REQUIRED)
    brightdraw_layer(brightdraw_sandbox FOLDER sandbox LINKS brightdraw_app SQLite::SQLite3)
  else()
    brightdraw_layer(brightdraw_sandbox FOLDER sandbox LINKS brightdraw_app EXCLUDE "/sqlite_leaderboard\\.cpp$")
  endif()
endfunction()
