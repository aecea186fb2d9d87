# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Fails unless PROGRAM imports only DLLs that every Windows has, so that the one
# file runs alone: no MinGW runtime (libstdc++, libgcc, winpthread) beside it.
# Usage: cmake -DOBJDUMP=… -DPROGRAM=… -P ImportedDlls.cmake
cmake_minimum_required(VERSION 3.25)
# ADVAPI32: the stack protector's runtime (libssp) seeds its canary with
# CryptGenRandom.
set(windows_own KERNEL32.dll USER32.dll GDI32.dll COMCTL32.dll msvcrt.dll ADVAPI32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
if(failed OR NOT imports)
  message(FATAL_ERROR "${PROGRAM}: no imported DLLs found in objdump's output")
endif()
string(TOLOWER "${windows_own}" allowed)
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" lower)
  if(NOT lower IN_LIST allowed)
    message(FATAL_ERROR "${PROGRAM} imports ${dll}, which Windows does not ship")
  endif()
  message(STATUS "imports ${dll}")
endforeach()
