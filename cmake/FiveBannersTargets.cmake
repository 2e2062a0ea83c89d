# Helpers that every library of the game uses, so warnings, sanitizers and the
# "only the SDL backend and the mixer see SDL" rule are set in one place.

set(FB_WARNINGS -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion
                -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# GCC 12 at -O3 reports string concatenations of the standard library as
# overlapping copies (a false -Wrestrict), which breaks the release build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND FB_WARNINGS -Wno-restrict)
endif()

function(fb_apply_options target)
  target_compile_options(${target} PRIVATE ${FB_WARNINGS})
  if(FB_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    # The sanitizers give every check its own static data, millions of
    # pointers that a position-independent binary relocates at each start:
    # that was nearly half the CPU of a short test, and ctest starts hundreds.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_options(${target} PRIVATE -no-pie)
    endif()
  endif()
  if(FB_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${FB_PRECOMPILED_HEADERS})
  endif()
endfunction()

# fb_library(name DEPS...): one static library per folder of src/, made of
# every .cpp below that folder but those of a folder below it with a
# CMakeLists.txt, which is a library of its own.
function(fb_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list ${own_lists})
    get_filename_component(folder ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  fb_apply_options(${name})
  set_property(GLOBAL APPEND PROPERTY FB_GAME_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# The game and the engine's core reach SDL only through the engine's SDL
# backend and its mixer; fail the configure step when any other folder
# includes an SDL header.
function(fb_check_sdl_confined)
  file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
                            ${PROJECT_SOURCE_DIR}/app/*.cpp)
  foreach(file ${sources})
    if(file MATCHES "/src/platform/(sdl|mixer)/")
      continue()
    endif()
    file(STRINGS ${file} hits REGEX "#[ \t]*include[ \t]*[<\"]SDL")
    if(hits)
      message(FATAL_ERROR "${file} includes an SDL header; only src/platform/sdl and src/platform/mixer may.")
    endif()
  endforeach()
endfunction()
