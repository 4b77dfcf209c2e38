# The manual pages, written in roff in man/: compressed for installation (gzip -9n, so the same
# page always gives the same bytes, as Debian wants), and checked by both formatters in a test.
set(PLANKA_MAN_PAGES planka.1 PLANKA01.1 PLANKA02.1 PLANKA03.1 planka.5)
find_program(GZIP_PROGRAM gzip REQUIRED)

# planka.1 gets the transfer switch tables written by tools/transfer_tables_roff from the tables
# planka tsp checks against, in place of its marker line; the page checked and installed is the
# one so completed.
set(planka_page ${CMAKE_BINARY_DIR}/man/planka.1)
add_custom_command(
  OUTPUT ${planka_page}
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:transfer_tables_roff>
          -DSOURCE=${CMAKE_SOURCE_DIR}/man/planka.1 -DOUTPUT=${planka_page}
          -P ${CMAKE_CURRENT_LIST_DIR}/man_tables.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/man/planka.1 transfer_tables_roff
          ${CMAKE_CURRENT_LIST_DIR}/man_tables.cmake
  COMMENT "Writing the transfer switch tables into planka.1")

set(compressed_pages)
foreach(page ${PLANKA_MAN_PAGES})
  set(source ${CMAKE_SOURCE_DIR}/man/${page})
  if(page STREQUAL "planka.1")
    set(source ${planka_page})
  endif()
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${GZIP_PROGRAM} -9n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND compressed_pages ${compressed})
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})

  add_test(NAME man_page_${page}_is_lint_clean
           COMMAND ${CMAKE_COMMAND} -DPAGE=${source} -P ${CMAKE_SOURCE_DIR}/cmake/lint_man_page.cmake)
  set_tests_properties(man_page_${page}_is_lint_clean PROPERTIES SKIP_RETURN_CODE 77)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${compressed_pages})
