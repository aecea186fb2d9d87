# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): cpack dates every
# entry of the package SOURCE_DATE_EPOCH, or the clock when it is not set, so
# an unset one is taken from the tree as the release's scripts take it
# (tools/release/version.sh: the commit's time, or the source tarball's).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND sh "${CPACK_ORVANTEL_SOURCE_DIR}/tools/release/version.sh" epoch
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
