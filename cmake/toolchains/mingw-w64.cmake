# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Cross build for Windows with Debian's mingw-w64 (posix thread model, for
# std::thread), for the processor the including file names in
# ORVANTEL_MINGW_PROCESSOR. Programs run under wine where it can run them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ORVANTEL_MINGW_PROCESSOR})
set(_orvantel_triplet ${ORVANTEL_MINGW_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${_orvantel_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_orvantel_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_orvantel_triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${_orvantel_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime: the programs run without MinGW's DLLs beside them. The same
# bytes from every build: no link time in the file, no build folders in it.
get_filename_component(_orvantel_source ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
set(CMAKE_CXX_FLAGS_INIT
    "-ffile-prefix-map=${_orvantel_source}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")

# wine keeps its state in a prefix of this build tree's own; it runs the
# 32-bit programs where wine32 is installed.
set(CMAKE_CROSSCOMPILING_EMULATOR ${_orvantel_source}/tools/cross/wine-run.sh
                                  ${CMAKE_BINARY_DIR}/wine)
if(ORVANTEL_MINGW_PROCESSOR STREQUAL "x86_64")
  # Made now: the build lists each test program's tests through wine, and making
  # the prefix there would outlast the listing's time limit.
  if(NOT CMAKE_IN_TRY_COMPILE AND NOT EXISTS ${CMAKE_BINARY_DIR}/wine/orvantel-prefix)
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
else()
  # This machine's wine64 cannot run them: ctest lists the tests when it runs
  # them, where wine32 is (tools/cross/windows32.sh runs them in a root of their own).
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()
