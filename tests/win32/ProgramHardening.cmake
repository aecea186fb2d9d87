# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Fails unless PROGRAM is loaded at a random address (64-bit ones anywhere in
# their space), keeps its data non-executable, and checks its stack frames:
# the stack protector's handler, from gcc's libssp, is linked in only when
# the code calls it.
# Usage: cmake -DOBJDUMP=… -DPROGRAM=… -P ProgramHardening.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed OR NOT headers MATCHES "DllCharacteristics")
  message(FATAL_ERROR "${PROGRAM}: no DllCharacteristics in objdump's output")
endif()
set(wanted DYNAMIC_BASE NX_COMPAT)
if(headers MATCHES "file format pei-x86-64")
  list(APPEND wanted HIGH_ENTROPY_VA)
endif()
foreach(flag IN LISTS wanted)
  if(NOT headers MATCHES "\n[ \t]+${flag}[\r\n]")
    message(FATAL_ERROR "${PROGRAM} lacks ${flag}")
  endif()
  message(STATUS "${flag}")
endforeach()
file(STRINGS ${PROGRAM} handler LIMIT_COUNT 1 REGEX "stack smashing detected")
if(NOT handler)
  message(FATAL_ERROR "${PROGRAM} has no stack protector")
endif()
message(STATUS "stack protector")
