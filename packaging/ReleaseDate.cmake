# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Sets ORVANTEL_RELEASE_DATE to the date of this version's entry in CHANGELOG.md,
# which the manual pages and the metainfo show. A version without an entry
# stops the configuration: every release says what it changes.
function(orvantel_read_release_date changelog)
  string(REPLACE "." "\\." version "${PROJECT_VERSION}")
  file(STRINGS ${changelog} heading REGEX "^## \\[${version}\\] - [0-9]+-[0-9]+-[0-9]+$")
  if(NOT heading)
    message(FATAL_ERROR "${changelog} has no entry \"## [${PROJECT_VERSION}] - YYYY-MM-DD\"")
  endif()
  string(REGEX MATCH "[0-9]+-[0-9]+-[0-9]+$" date "${heading}")
  set(ORVANTEL_RELEASE_DATE ${date} PARENT_SCOPE)
endfunction()
