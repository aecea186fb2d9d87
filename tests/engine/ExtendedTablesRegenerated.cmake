# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# engine/ExtendedTables.h regenerated as its header says, compared with the
# committed file.
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/extended/make_tables.py
                OUTPUT_FILE ${WORK}/ExtendedTables.h RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tools/extended/make_tables.py failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/ExtendedTables.h
                        ${SOURCE}/engine/ExtendedTables.h RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "engine/ExtendedTables.h is not what tools/extended/make_tables.py "
                      "writes (${WORK}/ExtendedTables.h)")
endif()
