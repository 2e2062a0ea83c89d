# Fails when the program loads any SDL library: the engine's core, and so
# its tests' binary, stands without SDL.
# Run as: cmake -DBINARY=<program> -P LinksNoSdl.cmake

execute_process(COMMAND ldd ${BINARY} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd could not read ${BINARY}: ${err}")
endif()
string(REGEX MATCHALL "libSDL[^ \t\n]*" loaded "${out}")
if(loaded)
  list(REMOVE_DUPLICATES loaded)
  message(FATAL_ERROR "${BINARY} loads ${loaded}; the engine's core must link no SDL.")
endif()
message("${BINARY} loads no SDL library.")
