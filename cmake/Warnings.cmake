# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The warning policy: -Wall -Wextra on every target the tree defines, as errors
# when ORVANTEL_WERROR is on (continuous integration turns it on).
option(ORVANTEL_WERROR "Treat compiler warnings as errors" OFF)

add_library(orvantel_warnings INTERFACE)
target_compile_options(orvantel_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra>
  $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<BOOL:${ORVANTEL_WERROR}>>:-Werror>
)

# Links orvantel_warnings privately into every library and program defined in
# dir and below, once they all exist. Applied from one place so that a target
# added anywhere later gets the same policy without being told.
function(orvantel_apply_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE orvantel_warnings)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    orvantel_apply_warnings(${subdir})
  endforeach()
endfunction()
