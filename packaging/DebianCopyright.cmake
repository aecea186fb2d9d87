# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Writes the package's machine-readable copyright file from LICENSE, so that
# the notice and the licence text exist once: LICENSE's "Copyright" line
# becomes the Copyright field, the text after it the MIT licence paragraph.
function(orvantel_write_debian_copyright license output)
  file(READ ${license} text)
  string(REGEX MATCH "\nCopyright ([^\n]+)\n" notice "${text}")
  if(NOT notice)
    message(FATAL_ERROR "${license} has no \"Copyright\" line")
  endif()
  set(holders ${CMAKE_MATCH_1})
  string(REGEX REPLACE "^.*\nCopyright [^\n]+\n\n" "" terms "${text}")
  string(STRIP "${terms}" terms)
  # A field's continuation lines start with a space; an empty line is " .".
  string(REPLACE "\n\n" "\n.\n" terms "${terms}")
  string(REPLACE "\n" "\n " terms "${terms}")
  file(WRITE ${output}
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: ${PROJECT_NAME}\n"
    "Upstream-Contact: ${ORVANTEL_MAINTAINER}\n"
    "Source: ${ORVANTEL_HOMEPAGE}\n"
    "\n"
    "Files: *\n"
    "Copyright: ${holders}\n"
    "License: MIT\n"
    "\n"
    "License: MIT\n"
    " ${terms}\n")
endfunction()
