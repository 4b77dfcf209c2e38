# modeldata check must pass the shipped data, and refuse, with the file, the line and the
# reason, a data directory whose engine data name a set model of another range or are malformed.
execute_process(COMMAND ${TOOL} check ${DATA_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "fuel_rates.csv: [0-9]+ rows, good"
   OR NOT out MATCHES "load_acceptance.csv: [0-9]+ rows, good")
  message(FATAL_ERROR "the shipped data did not pass: ${status} ${out} ${err}")
endif()

# Each case: the file to spoil, the line (1-based) to replace, its new text, the message expected.
set(cases
    "fuel_rates.csv|3|99ZZZ,diesel,1,2,3,4,gal/h|fuel_rates.csv: line 3: set model 99ZZZ is not in the range"
    "fuel_rates.csv|2|12XMKA,gasoline,1,2,3|fuel_rates.csv: line 2: 5 fields, 7 expected"
    "fuel_rates.csv|1|setModel,fuel,at25,at50,at75,at100|fuel_rates.csv: line 1: the header must be"
    "load_acceptance.csv|4|15DKA,gasoline,natural,90|load_acceptance.csv: line 4: set model 15DKA is not offered with gasoline"
    "load_acceptance.csv|2|12XMKA,gasoline,natural,120|load_acceptance.csv: line 2: g2StepPercent must be above 0 and at most 100")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 line)
  list(GET parts 2 text)
  list(GET parts 3 expected)
  file(REMOVE_RECURSE ${WORK_DIR})
  file(COPY ${DATA_DIR}/ DESTINATION ${WORK_DIR} FILES_MATCHING PATTERN "*.BIN" PATTERN "*.DAT"
       PATTERN "*.csv")
  file(STRINGS ${WORK_DIR}/${name} lines)
  math(EXPR index "${line} - 1")
  list(REMOVE_AT lines ${index})
  list(INSERT lines ${index} "${text}")
  list(JOIN lines "\n" content)
  file(WRITE ${WORK_DIR}/${name} "${content}\n")
  execute_process(COMMAND ${TOOL} check ${WORK_DIR} RESULT_VARIABLE status ERROR_VARIABLE message)
  if(status EQUAL 0)
    message(FATAL_ERROR "accepted: ${case}")
  endif()
  string(REPLACE "${WORK_DIR}/" "" message "${message}")
  string(FIND "${message}" "modeldata: ${expected}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "for ${case}\nunexpected message: ${message}")
  endif()
endforeach()
message(STATUS "refused every spoiled file")
