# fb_web_page(target TITLE title CHARACTERS list.json [FILES file...]): links
# an executable of the game as a web page, target.html beside target.js,
# target.wasm and target.data (the preloaded design data, pictures and the
# fonts, cut down to the characters of the list), and copies the
# FILES beside them: the page links manifest.webmanifest, favicon.png and
# apple-touch-icon.png among them. Then the files' sizes and version are
# written into the page and its service worker (cmake/web/finish_page.py),
# which keeps them all for the page to open offline.

set(FB_WEB_FONT_FOLDER /usr/share/fonts/truetype/dejavu)

function(fb_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 page "" "TITLE;CHARACTERS" "FILES")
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
  # The fonts cut down to the characters of the texts (most of the page's
  # weight otherwise), preloaded where the desktop finds the whole ones.
  find_program(FB_PYFTSUBSET pyftsubset)
  if(NOT FB_PYFTSUBSET)
    message(FATAL_ERROR "pyftsubset is missing: install fonttools (scripts/debian-packages.txt).")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page_CHARACTERS})
  file(READ ${page_CHARACTERS} listed)
  string(JSON characters GET "${listed}" characters)
  file(CONFIGURE OUTPUT ${parts}/characters.txt CONTENT "${characters}" @ONLY)
  set(fonts)
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${FB_WEB_FONT_FOLDER}/${font})
      message(FATAL_ERROR "${FB_WEB_FONT_FOLDER}/${font} is missing: install fonts-dejavu-core.")
    endif()
    # SDL_ttf draws with the outlines, their hinting and the old kerning table.
    add_custom_command(OUTPUT ${parts}/fonts/${font}
      COMMAND ${FB_PYFTSUBSET} ${FB_WEB_FONT_FOLDER}/${font} --text-file=${parts}/characters.txt
        --output-file=${parts}/fonts/${font} --legacy-kern --layout-features= --name-IDs=* --notdef-outline
        --drop-tables+=FFTM
      DEPENDS ${FB_WEB_FONT_FOLDER}/${font} ${parts}/characters.txt
      COMMENT "Cutting ${font} down to the characters of the texts"
      VERBATIM)
    list(APPEND fonts ${parts}/fonts/${font})
    list(APPEND preloads "SHELL:--preload-file ${parts}/fonts/${font}@${FB_WEB_FONT_FOLDER}/${font}")
  endforeach()
  add_custom_target(${target}-fonts DEPENDS ${fonts})
  add_dependencies(${target} ${target}-fonts)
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
  set(worker ${web}/service-worker.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${web}/storage.js ${web}/audio.js ${worker}
    ${packed} ${page_FILES} ${fonts} ${PROJECT_SOURCE_DIR}/cmake/web/finish_page.py)
  set(names)
  foreach(file ${page_FILES})
    get_filename_component(name ${file} NAME)
    list(APPEND names ${name})
  endforeach()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${page_FILES} ${worker} $<TARGET_FILE_DIR:${target}>
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/web/finish_page.py $<TARGET_FILE_DIR:${target}> ${target}
      ${names}
    VERBATIM)
endfunction()
