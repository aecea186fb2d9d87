# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Flags that make the programs the same from any checkout, and hardened: on
# Linux as Debian builds its own (what dpkg-buildflags gives with
# hardening=+all), on Windows as far as mingw-w64 can.
option(ORVANTEL_HARDEN
       "Harden the programs (off where the caller's flags already do, as a Debian build's)" ON)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # File names in debug information and assertions are relative to the
  # checkout, so that two checkouts in different folders build the same bytes:
  # the build-id, which stripping keeps, hashes the unstripped program.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
endif()

if(ORVANTEL_HARDEN AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # PIE is the compiler's default on Debian; hardening-check confirms it.
  add_compile_options(-fstack-protector-strong -fstack-clash-protection)
  # glibc checks buffer sizes only in optimised code, and warns without it.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|i.86)$")
    # Indirect branch tracking and shadow stacks, where the processor has them.
    add_compile_options(-fcf-protection)
  elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    # The arm64 counterpart (pointer authentication and branch targets), as
    # Debian 13 builds arm64; hint instructions, so older processors run it.
    add_compile_options(-mbranch-protection=standard)
  endif()
  # The whole relocation table read-only once the program is loaded.
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

if(ORVANTEL_HARDEN AND MINGW)
  # The stack protector's runtime is gcc's libssp, linked statically with the
  # rest of the runtime. Address-space randomisation (64-bit addresses on x64)
  # and non-executable data are binutils' defaults; named here, they stay.
  add_compile_options(-fstack-protector-strong)
  add_link_options(-fstack-protector-strong -Wl,--dynamicbase -Wl,--nxcompat)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    add_link_options(-Wl,--high-entropy-va)
  endif()
endif()
