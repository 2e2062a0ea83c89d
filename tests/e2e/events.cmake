# End-to-end tests of the realm's events, happenings and the end of a game.

# Timed events started with --fire-event, headless (events_run.sh).
add_test(NAME e2e.fire_event
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/events_run.sh $<TARGET_FILE:fivebanners> ${CMAKE_CURRENT_BINARY_DIR}/fire_event)
set_tests_properties(e2e.fire_event PROPERTIES TIMEOUT 120 ENVIRONMENT "${e2e_environment}")

# A game driven to its end screen, and the button back (end_run.sh).
add_test(NAME e2e.end_screen
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end_run.sh $<TARGET_FILE:fivebanners> $<TARGET_FILE:fb_png_probe>
          ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/end_screen)
set_tests_properties(e2e.end_screen PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180
  ENVIRONMENT "${e2e_environment}")

# A happening comes up, is seen and answered (happening_run.sh).
add_test(NAME e2e.happening
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/happening_run.sh $<TARGET_FILE:fivebanners> $<TARGET_FILE:fb_png_probe>
          ${CMAKE_CURRENT_BINARY_DIR}/happening)
set_tests_properties(e2e.happening PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180
  ENVIRONMENT "${e2e_environment}")
