# SPDX-License-Identifier: GPL-3.0-or-later
# The layers below the windows, defined once for the game's build and the fuzz build (both include
# this file): one library per layer, each linking only the layers below it, so a file on the wrong
# floor does not build. Bottom up: platform services, rules, store and formats.
#
# Each folder of a layer adds its sources to its layer's library in its own CMakeLists.txt; the
# folders are listed here, bottom up. A folder that does not exist (yet) is passed over.
#
# Compile flags go on whole library targets, never on single files: kestrove_layer_flags(target
# MODE) with MODE
#   FULL   the build type's own optimisation (-O3 in Release): loops the player waits on;
#   SPEED  -O2: code that runs often enough to matter but gains nothing from -O3;
#   SIZE   -Os: code that runs once or at a player's request, the most of a program every start
#          reads and keeps.
# Only a Release build is changed; the other build types keep their own flags. A file whose hot
# path needs other flags than its layer lives in a library that has them.
include_guard(GLOBAL)

get_filename_component(KESTROVE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. REALPATH)

function(kestrove_layer_flags target mode)
  if(mode STREQUAL "FULL")
    return()
  elseif(mode STREQUAL "SPEED")
    set(option -O2)
  elseif(mode STREQUAL "SIZE")
    set(option -Os)
  else()
    message(FATAL_ERROR "kestrove_layer_flags(${target} ${mode}): the mode is FULL, SPEED or SIZE")
  endif()
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:${option}>)
endfunction()

find_package(Threads REQUIRED)
find_package(X11 REQUIRED)
find_package(SDL2 REQUIRED)

add_library(kestrove_platform STATIC)
target_include_directories(kestrove_platform PUBLIC ${KESTROVE_ROOT}/src)
# SDL is loaded at run time, when a sound is first asked for (SdlSoundOutput.cpp): only its headers
# are used here.
target_link_libraries(kestrove_platform PUBLIC Threads::Threads PRIVATE X11::X11 ${CMAKE_DL_LIBS})
target_include_directories(kestrove_platform PRIVATE
  $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>)

add_library(kestrove_rules STATIC)
target_link_libraries(kestrove_rules PUBLIC kestrove_platform)

add_library(kestrove_store STATIC)
target_link_libraries(kestrove_store PUBLIC kestrove_rules)

# The "<Doom>" sound bank, synthesized at build time; the sound folder reads it (BuiltInSounds).
add_subdirectory(${KESTROVE_ROOT}/assets/sound ${CMAKE_BINARY_DIR}/assets/sound)
target_link_libraries(kestrove_store PUBLIC kestrove_doom_bank)

foreach(folder platform field engine analysis players sound wad skinfiles)
  if(EXISTS ${KESTROVE_ROOT}/src/${folder}/CMakeLists.txt)
    add_subdirectory(${KESTROVE_ROOT}/src/${folder} ${CMAKE_BINARY_DIR}/src/${folder})
  endif()
endforeach()

# The rules hold the loops the player waits on (the flood fill, the placement, the analysis pass):
# fully optimised. The platform and the store run once or at a player's request, and built for size
# they take a good part off the program that every start reads and keeps; the INI reading, the
# players data import and the sound conversion, once built at -O2, stay well within their
# benchmarks' limits at -Os.
kestrove_layer_flags(kestrove_platform SIZE)
kestrove_layer_flags(kestrove_rules FULL)
kestrove_layer_flags(kestrove_store SIZE)
