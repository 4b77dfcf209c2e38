# Writes the sample jobs afresh and compares them with the committed ones byte for byte.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${TOOL} ${WORK_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "example_jobs failed: ${status}")
endif()
foreach(job HOUSE.GSC PUMPSTN.GSC HOSPITAL.GSC HOUSE.toml PUMPSTN.toml HOSPITAL.toml SURGWING.toml)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${job} ${EXAMPLES}/${job}
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "data/examples/${job} is not what example_jobs writes; run "
                        "example_jobs data/examples")
  endif()
endforeach()
message(STATUS "the sample jobs are current")
