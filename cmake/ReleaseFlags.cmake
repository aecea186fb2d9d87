# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Flags that make the programs the same from any checkout, and the Linux ones
# hardened as Debian builds its own.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # File names in debug information and assertions are relative to the
  # checkout, so that two checkouts in different folders build the same bytes:
  # the build-id, which stripping keeps, hashes the unstripped program.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # The whole relocation table read-only once the program is loaded.
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
