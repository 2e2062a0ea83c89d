# Writes OUTPUT, a header defining FB_BUILD_COMMIT: the source tree's git
# commit (with "-dirty" when files are changed), or "" outside a checkout.
# Run at every build; the header is rewritten only when the commit changed,
# so nothing recompiles otherwise.
# Run as: cmake -DSOURCE_DIR=<tree> -DOUTPUT=<header> -P BuildCommit.cmake
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --always --dirty --abbrev=10 --exclude=*
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(commit "")
  endif()
endif()
set(text "#pragma once\n#define FB_BUILD_COMMIT \"${commit}\"\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
