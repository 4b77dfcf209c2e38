# Checks one manual page with mandoc's lint (every level, style included) and with groff's
# warnings; any message fails. Without the formatters the test is skipped (exit 77), and says
# which package to install.
foreach(tool mandoc groff)
  find_program(${tool}_program ${tool})
  if(NOT ${tool}_program)
    message("${tool} is not installed (Debian package ${tool}, groff-base for groff); the page is not checked")
    cmake_language(EXIT 77)
  endif()
endforeach()

execute_process(COMMAND ${mandoc_program} -T lint -W all ${PAGE}
                OUTPUT_VARIABLE mandoc_out ERROR_VARIABLE mandoc_out RESULT_VARIABLE mandoc_status)
execute_process(COMMAND ${groff_program} -ww -z -man ${PAGE}
                OUTPUT_VARIABLE groff_out ERROR_VARIABLE groff_out RESULT_VARIABLE groff_status)
if(NOT mandoc_status EQUAL 0 OR NOT mandoc_out STREQUAL "" OR NOT groff_status EQUAL 0
   OR NOT groff_out STREQUAL "")
  message(FATAL_ERROR "${PAGE} is not clean:\n${mandoc_out}${groff_out}")
endif()
