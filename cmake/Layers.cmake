# Each library exposes only its own folders to the code that links it. Its include root is a
# folder in the build tree that holds links to those folders or files (relative to src/), so
# `#include "game/match/Goti.h"` resolves only in a target that links the library owning
# src/game/match. An include across the layers the wrong way fails the build.
function(ludo_export_headers target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${folder})
      message(FATAL_ERROR "ludo_export_headers(${target}): no file or folder src/${folder}")
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# A pair of build checks on one SOURCE: against the include path of OWNER (which may include
# it) it must build, against that of OUTSIDER (a lower layer) it must fail. The first proves the
# source is sound, so the second fails only because the header is out of reach.
function(ludo_layer_check name source owner outsider)
  foreach(side IN ITEMS owner outsider)
    add_library(${name}_${side} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${name}_${side} PRIVATE ${${side}})
    add_test(NAME ${name}_${side}
      COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${name}_${side})
    # Tests that run the build tool in this tree take turns (build_tree).
    set_tests_properties(${name}_${side} PROPERTIES LABELS layers RESOURCE_LOCK build_tree)
  endforeach()
  set_tests_properties(${name}_outsider PROPERTIES WILL_FAIL TRUE)
endfunction()
