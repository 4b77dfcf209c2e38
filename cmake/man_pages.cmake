# The manual pages, written in roff in man/: compressed for installation (gzip -9n, so the same
# page always gives the same bytes, as Debian wants), and checked by both formatters in a test.
set(PLANKA_MAN_PAGES planka.1 PLANKA01.1 PLANKA02.1 PLANKA03.1 planka.5)
find_program(GZIP_PROGRAM gzip REQUIRED)

set(compressed_pages)
foreach(page ${PLANKA_MAN_PAGES})
  set(source ${CMAKE_SOURCE_DIR}/man/${page})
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
