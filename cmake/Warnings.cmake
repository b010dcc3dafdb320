# Project-wide warning and sanitizer flags, applied through one interface target.
add_library(ludo_warnings INTERFACE)
target_compile_options(ludo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wformat=2 -Wimplicit-fallthrough)
# The browser build's clang counts sign changes under -Wconversion; gcc, which the desktop
# build checks with, does not.
if(EMSCRIPTEN)
  target_compile_options(ludo_warnings INTERFACE -Wno-sign-conversion)
endif()
if(LUDO_WERROR)
  target_compile_options(ludo_warnings INTERFACE -Werror)
endif()

if(LUDO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
