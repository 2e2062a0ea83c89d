# fb_web_page(target TITLE title): links an executable of the game as a web
# page, target.html beside target.js, target.wasm and target.data (the
# preloaded design data, pictures and font), then writes the files' sizes and
# version into the page (cmake/web/finish_page.py).

set(FB_WEB_FONT_FOLDER /usr/share/fonts/truetype/dejavu)

function(fb_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 page "" "TITLE" "")
  set(web ${PROJECT_SOURCE_DIR}/src/platform/web)
  set(FB_PAGE_NAME ${target})
  set(FB_PAGE_TITLE ${page_TITLE})
  # What the link is made of, kept out of the page's folder.
  set(parts ${CMAKE_CURRENT_BINARY_DIR}/${target}-page-parts)
  set(shell ${parts}/shell.html)
  configure_file(${web}/shell.html ${shell} @ONLY)
  # A "$" in a setting is eaten by shells, so the list is read from a file.
  set(library_functions ${parts}/library-functions.json)
  file(WRITE ${library_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${FB_WEB_FONT_FOLDER}/${font})
      message(FATAL_ERROR "${FB_WEB_FONT_FOLDER}/${font} is missing: install fonts-dejavu-core.")
    endif()
    list(APPEND preloads "SHELL:--preload-file ${FB_WEB_FONT_FOLDER}/${font}@${FB_WEB_FONT_FOLDER}/${font}")
  endforeach()
  set_target_properties(${target} PROPERTIES SUFFIX .html)
  target_link_options(${target} PRIVATE
    # SHELL: keeps CMake from merging the repeated option names.
    "SHELL:--shell-file ${shell}"
    "SHELL:--pre-js ${web}/storage.js"
    # Sound that starts with the first tap (it replaces emscripten's own).
    "SHELL:--js-library ${web}/audio.js"
    -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -lidbfs.js
    # Tests read and write the page's files.
    -sEXPORTED_RUNTIME_METHODS=FS
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_functions}
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    ${preloads}
    "SHELL:--exclude-file *.md")
  # A changed design file or picture packs the data again.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/* ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${web}/storage.js ${web}/audio.js ${packed})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/web/finish_page.py $<TARGET_FILE_DIR:${target}> ${target}
    VERBATIM)
endfunction()
