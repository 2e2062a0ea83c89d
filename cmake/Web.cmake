# The web build: the same game compiled with emscripten, over the SDL
# libraries that scripts/web builds from Debian's sources into FB_WEB_DEPS.
# The header-only libraries are Debian's own headers, seen through a folder
# of links so that the rest of /usr/include (the desktop's C library) stays
# out of sight.

set(FB_WEB_DEPS "" CACHE PATH "Prefix of the SDL libraries built with emscripten (scripts/web sets it)")
if(NOT EXISTS "${FB_WEB_DEPS}/lib/cmake")
  message(FATAL_ERROR "FB_WEB_DEPS (${FB_WEB_DEPS}) holds no libraries built with emscripten; build with scripts/web.")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${FB_WEB_DEPS}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${FB_WEB_DEPS}")

set(FB_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${FB_WEB_HEADERS})
foreach(folder nlohmann spdlog fmt tweeny CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: install the Debian packages of scripts/debian-packages.txt.")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${FB_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()

function(fb_web_header_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${FB_WEB_HEADERS} ${ARGN})
endfunction()
fb_web_header_library(nlohmann_json::nlohmann_json)
fb_web_header_library(CLI11::CLI11)
# spdlog and fmt header-only: Debian's compiled ones are for the desktop.
fb_web_header_library(spdlog::spdlog)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
set(nlohmann_json_FOUND TRUE)
set(CLI11_FOUND TRUE)
set(spdlog_FOUND TRUE)
set(TWEENY_INCLUDE_DIR ${FB_WEB_HEADERS} CACHE PATH "" FORCE)

# emscripten's C++ library has its coroutines under std::experimental only.
add_library(fb_web_shim INTERFACE)
target_include_directories(fb_web_shim SYSTEM INTERFACE ${PROJECT_SOURCE_DIR}/cmake/web/include)

# Exceptions (the JSON reader and the command line throw) everywhere. No
# tail calls: this compiler's handed a callee arguments passed by value in
# the caller's frame, gone by then (the timed sequences hand over without).
add_compile_options(-fexceptions)
# The shim's std::experimental coroutines are what this compiler has, and
# EM_ASM's arguments are named $0, $1...
# (after -Wpedantic, which would turn the second back on).
list(APPEND FB_WARNINGS -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions)
link_libraries(fb_web_shim)

# emscripten's compiler spends most of a file's time reading these headers,
# which nearly every file includes (the design reader's JSON above all):
# read once per library, they halve the time of a build from nothing. Every
# library sees the JSON header for it.
target_include_directories(fb_web_shim SYSTEM INTERFACE ${FB_WEB_HEADERS})
set(FB_PRECOMPILED_HEADERS <nlohmann/json.hpp> <algorithm> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <vector>)
# No time stamps in them, so that ccache can tell a header made again from
# the same files (scripts/web sets its sloppiness for them).
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")

# SDL2_image's static package asks for these even when it decodes with its
# built-in decoders.
foreach(wanted JPEG::JPEG PNG::PNG)
  add_library(${wanted} INTERFACE IMPORTED GLOBAL)
endforeach()

# The static libraries' packages name their targets NAME-static.
find_package(SDL2 REQUIRED CONFIG)
foreach(package SDL2_image SDL2_mixer SDL2_ttf)
  find_package(${package} REQUIRED CONFIG)
endforeach()
foreach(package SDL2 SDL2_image SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${package}::${package})
    add_library(${package}::${package} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(${package}::${package} INTERFACE ${package}::${package}-static)
  endif()
endforeach()
