# Runs the layering check over a tree made to break it and expects each of
# its faults reported, and nothing from the files that keep the rules.
# Run as: cmake -DCHECK=<CheckLayering.cmake> -DTREE=<bad tree> -P ExpectViolations.cmake

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${TREE} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")

if(result EQUAL 0)
  message(FATAL_ERROR "The layering check passed a tree that breaks it:\n${report}")
endif()

set(expected
  "src/platform/Scene.cpp: includes \"core/GameManager.h\": platform must never include core"
  "src/platform/Scene.cpp: includes \"platform/sdl/Window.h\": platform must never include platform/sdl"
  "src/platform/sdl/Window.cpp: includes \"ui/Notice.h\": platform/sdl must never include ui"
  "src/core/GameManager.cpp: includes \"warfare/Battle.h\": fb_core does not declare fb_warfare"
  "src/warfare/Battle.cpp: includes \"platform/Scene.h\": fb_warfare does not declare fb_platform"
  "src/audio/Player.cpp: includes \"core/GameManager.h\": audio must never include core"
  "src/save/SaveSystem.cpp: includes \"ui/Notice.h\": save must never include ui"
  "src/ui/Notice.cpp: includes \"warfare/Battle.h\": fb_ui does not declare fb_warfare"
  "src/loose/Thing.cpp: includes \"platform/Scene.h\": loose has no library declaring its dependencies"
  "found 9 include(s)")
foreach(line ${expected})
  string(FIND "${report}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layering check did not report: ${line}\nIt said:\n${report}")
  endif()
endforeach()
foreach(clean src/map/ src/warfare/Battle.h src/core/GameManager.h src/ui/Notice.h src/platform/sdl/Window.h
    "warfare/Battle.cpp: includes \"core/")
  string(FIND "${report}" "${clean}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The layering check reported ${clean}, which keeps the rules:\n${report}")
  endif()
endforeach()
