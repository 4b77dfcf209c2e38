# Dumps the built model data files and compares the dump with the source files byte for byte.
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${TOOL} dump ${DATA_DIR} ${WORK_DIR}/generator_range.csv
                        ${WORK_DIR}/running_kw.csv
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "modeldata dump failed: ${status}")
endif()
foreach(pair "${WORK_DIR}/generator_range.csv|${RANGE}" "${WORK_DIR}/running_kw.csv|${RUNKW}")
  string(REPLACE "|" ";" files ${pair})
  list(GET files 0 dumped)
  list(GET files 1 source)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dumped} ${source}
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "the dump ${dumped} differs from ${source}")
  endif()
endforeach()
message(STATUS "dump equals the source")
