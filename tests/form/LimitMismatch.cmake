# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the control table from the designer file twice: as it is, which must
# compile, and with a's limit raised from 4 to 5, which must not, naming a.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/as-is/form ${WORK}/raised/form)
file(READ ${FORM} form)
# The first limit after a's name is a's.
string(FIND "${form}" "name=\"eda\"" at)
string(SUBSTRING "${form}" ${at} -1 after)
string(FIND "${after}" "<number>4</number>" limit)
if(at EQUAL -1 OR limit EQUAL -1)
  message(FATAL_ERROR "a's limit of 4 was not found in ${FORM}")
endif()
math(EXPR cut "${at} + ${limit}")
string(SUBSTRING "${form}" 0 ${cut} before)
math(EXPR rest "${cut} + 18")
string(SUBSTRING "${form}" ${rest} -1 tail)
set(raised "${before}<number>5</number>${tail}")
file(WRITE ${WORK}/raised.ui "${raised}")
file(WRITE ${WORK}/table.cpp "#include \"form/FormTable.h\"\n")

function(compile_table ui variant)
  execute_process(COMMAND ${PYTHON} ${SOURCE}/form/make_form.py ${ui}
                          --ids ${WORK}/${variant}/form/ControlId.h
                          --table ${WORK}/${variant}/form/FormTable.h
                  RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "make_form.py failed on ${ui}")
  endif()
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${WORK}/${variant} -I${SOURCE}
                          ${WORK}/table.cpp
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE errors)
  set(status ${status} PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

compile_table(${FORM} as-is)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the designer file's own table does not compile:\n${errors}")
endif()
compile_table(${WORK}/raised.ui raised)
if(status EQUAL 0)
  message(FATAL_ERROR "a limit of 5 for a compiled")
endif()
if(NOT errors MATCHES "the maxLength of eda is not the FieldMaxLength of its kind")
  message(FATAL_ERROR "the compiler refused, but not for a's limit:\n${errors}")
endif()
message(STATUS "a limit of 5 for a is refused")
