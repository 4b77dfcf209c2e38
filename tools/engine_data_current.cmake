# Writes the engine data files afresh by their rule and compares them with the committed ones.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${TOOL} engine ${RANGE} ${WORK_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "modeldata engine failed: ${status}")
endif()
foreach(name fuel_rates.csv load_acceptance.csv)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${name} ${DATA}/${name}
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "data/${name} is not what its rule writes; run "
                        "modeldata engine data/generator_range.csv data")
  endif()
endforeach()
message(STATUS "the engine data files are current")
