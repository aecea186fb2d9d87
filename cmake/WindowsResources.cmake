# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The program's Windows resources, compiled into TARGET: the icon, the version
# record (pt-BR, code page 1252) and the manifest (common controls 6, per-monitor
# dpi awareness). The native Windows program (win32/) carries them, and a test
# program reads them back (tests/windows).
function(orvantel_add_windows_resources target)
  set(windows ${PROJECT_SOURCE_DIR}/resources/windows)
  set(ORVANTEL_ICON_ICO ${windows}/orvantel.ico)
  set(ORVANTEL_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  string(REPLACE "." "," ORVANTEL_VERSION_COMMAS "${PROJECT_VERSION}")
  configure_file(${windows}/orvantel.manifest.in ${ORVANTEL_MANIFEST} @ONLY)
  configure_file(${windows}/orvantel.rc.in ${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  if(MSVC)
    # The resource script already embeds the manifest.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()
