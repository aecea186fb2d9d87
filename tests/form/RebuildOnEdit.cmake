# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# One build after an edit of the designer file gives what the edit says: a copy
# of form/ built with the generator of the build under test, its result line
# moved 10 px down and the window made 10 px taller, built once more.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/tests/form/rebuild/ DESTINATION ${WORK}/src)
file(COPY ${SOURCE}/form DESTINATION ${WORK}/src)

function(build_and_read expected)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build
                  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the build failed:\n${log}")
  endif()
  execute_process(COMMAND ${WORK}/build/result_place OUTPUT_VARIABLE read
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT read STREQUAL expected)
    message(FATAL_ERROR "after the build the table says '${read}', not '${expected}'")
  endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build -G "${GENERATOR}"
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DORVANTEL_SOURCE=${SOURCE}
                RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the copy does not configure:\n${log}")
endif()
build_and_read("edres 8 112, client 150")

# The designer file as a person edits it: the first place after edres's name,
# and the form's size, the first height in the file.
set(ui ${WORK}/src/form/UMain.ui)
file(READ ${ui} form)
string(FIND "${form}" "name=\"edres\"" at)
string(SUBSTRING "${form}" 0 ${at} before)
string(SUBSTRING "${form}" ${at} -1 after)
string(REGEX REPLACE "<y>112</y>" "<y>122</y>" after "${after}")
string(REGEX REPLACE "<height>150</height>" "<height>160</height>" before "${before}")
# Past the sub-second resolution some file systems lack.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
file(WRITE ${ui} "${before}${after}")
build_and_read("edres 8 122, client 160")
message(STATUS "one build after the edit gives the edit")
