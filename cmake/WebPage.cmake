# The browser build: the game's module, its fonts and the page (web/) in one folder,
# build/<preset>/page, ready to be served. Native WebAssembly exceptions, since the commands
# catch theirs as on the desktop; the frame loop is the page's (platform/frames), so no
# ASYNCIFY.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

function(ludo_web_page target)
  set(page ${PROJECT_BINARY_DIR}/page)
  set(fonts /usr/share/fonts/truetype/dejavu)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .js)
  # The script the save folder's library links in (--pre-js) is part of the module.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/platform/files/BrowserSaveFolder.js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sSTACK_SIZE=4MB
    # SDL's sound device resumes the page's audio on the first tap or key.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.html ${PROJECT_SOURCE_DIR}/web/*.js
    ${PROJECT_SOURCE_DIR}/web/*.css)
  foreach(file IN LISTS page_files)
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${page}/${name} COPYONLY)
  endforeach()
endfunction()
