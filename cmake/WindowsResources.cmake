# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The program's Windows resources, compiled into TARGET: the icon, the version
# record (pt-BR, code page 1252) and the manifest (common controls 6, per-monitor
# dpi awareness). The native Windows program (win32/) carries them, and a test
# program reads them back (tests/windows).

# The icon, drawn from its SVG at each size Windows shows one at (title bar,
# taskbar, Explorer's views, the Start menu), beside the program, where the
# installer takes it from too.
set(ORVANTEL_ICON_SIZES 16 20 24 32 40 48 64 256)
set(ORVANTEL_ICON_ICO ${CMAKE_BINARY_DIR}/win32/orvantel.ico)

function(orvantel_windows_icon)
  if(TARGET orvantel_windows_icon)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)  # Debian's librsvg2-bin
  set(svg ${PROJECT_SOURCE_DIR}/resources/icons/orvantel.svg)
  set(script ${PROJECT_SOURCE_DIR}/resources/windows/make_ico.py)
  add_custom_command(
    OUTPUT ${ORVANTEL_ICON_ICO}
    COMMAND Python3::Interpreter ${script} ${svg} ${ORVANTEL_ICON_ICO} ${ORVANTEL_ICON_SIZES}
    DEPENDS ${script} ${svg}
    COMMENT "Icon from resources/icons/orvantel.svg"
    VERBATIM
  )
  add_custom_target(orvantel_windows_icon DEPENDS ${ORVANTEL_ICON_ICO})
endfunction()

function(orvantel_add_windows_resources target)
  set(windows ${PROJECT_SOURCE_DIR}/resources/windows)
  orvantel_windows_icon()
  add_dependencies(${target} orvantel_windows_icon)
  set(ORVANTEL_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  string(REPLACE "." "," ORVANTEL_VERSION_COMMAS "${PROJECT_VERSION}")
  configure_file(${windows}/orvantel.manifest.in ${ORVANTEL_MANIFEST} @ONLY)
  configure_file(${windows}/orvantel.rc.in ${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc PROPERTIES
                              OBJECT_DEPENDS "${ORVANTEL_ICON_ICO};${ORVANTEL_MANIFEST}")
  if(MSVC)
    # The resource script already embeds the manifest.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()
