# Checks that each library folder of src/ includes only the library folders
# its CMakeLists declares itself (what it reaches through them does not
# count), and never what the layering forbids.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayering.cmake
# Prints "<file>: includes "<header>": <reason>" for each violation and fails.
#
# A library folder is a folder below src/ with a CMakeLists.txt; its library
# is fb_ and its path with _ for / (src/platform/sdl: fb_platform_sdl). A file
# belongs to the deepest library folder above it, and a header to the deepest
# library folder its path starts with.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayering: pass -DSOURCE_DIR=<the source tree>")
endif()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)

# Never, whatever a CMakeLists declares. The engine knows nothing of the
# game; its core draws and sounds through its backends' interfaces, which
# the program picks; the web page's glue is below everything.
set(game core map warfare events save ui camera i18n audio autoplay scenes)
set(forbidden_platform ${game} platform/sdl platform/mixer)
set(forbidden_platform/sdl ${game} platform/mixer)
set(forbidden_platform/mixer ${game} platform/sdl)
set(forbidden_platform/web ${game} platform platform/sdl platform/mixer)
set(forbidden_i18n map core)
set(forbidden_audio map core)
# The camera frames and moves the map's view, knowing nothing of the map.
set(forbidden_camera core map)
set(forbidden_save ui)
# The computer player acts through the player's operations alone: it saves
# through the game manager, as the pause menu does, and builds nothing.
set(forbidden_autoplay save scenes)

file(GLOB_RECURSE folder_lists RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*/CMakeLists.txt)
set(folders "")
foreach(list ${folder_lists})
  get_filename_component(folder ${list} DIRECTORY)
  list(APPEND folders ${folder})
  string(REPLACE "/" "_" library ${folder})
  set(folder_of_fb_${library} ${folder})
endforeach()
# Deepest first, so that the first folder a path starts with is its own.
list(SORT folders ORDER DESCENDING)

foreach(folder ${folders})
  file(READ ${SOURCE_DIR}/src/${folder}/CMakeLists.txt text)
  string(REGEX MATCHALL "fb_[a-z0-9_]+" names "${text}")
  set(deps_${folder} "")
  foreach(name ${names})
    set(dep "${folder_of_${name}}")
    if(dep AND NOT dep STREQUAL folder)
      list(APPEND deps_${folder} ${dep})
    endif()
  endforeach()
endforeach()

# The library folder that `path` (below src/) lies in, or its first folder
# when no library folder holds it.
function(folder_of path out)
  foreach(folder ${folders})
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0)
      set(${out} ${folder} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  string(REGEX REPLACE "/.*" "" first "${path}")
  set(${out} ${first} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
list(SORT sources)
set(violations 0)
foreach(source ${sources})
  folder_of(${source} folder)
  file(STRINGS ${SOURCE_DIR}/src/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z0-9_]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
    string(REGEX REPLACE "/.*" "" first "${header}")
    if(NOT IS_DIRECTORY ${SOURCE_DIR}/src/${first})
      continue()
    endif()
    folder_of(${header} target)
    if(target STREQUAL folder)
      continue()
    endif()
    string(REPLACE "/" "_" library ${folder})
    string(REPLACE "/" "_" target_library ${target})
    set(reason "")
    if(target IN_LIST forbidden_${folder})
      set(reason "${folder} must never include ${target}")
    elseif(NOT folder IN_LIST folders)
      set(reason "${folder} has no library declaring its dependencies")
    elseif(NOT target IN_LIST deps_${folder})
      set(reason "fb_${library} does not declare fb_${target_library}")
    endif()
    if(reason)
      message("src/${source}: includes \"${header}\": ${reason}")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "The layering check found ${violations} include(s) against the declared dependencies.")
endif()
message("The layering check found every include declared by the folder's own library.")
