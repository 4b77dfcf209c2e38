# Where an installation puts the system (GNU layout under the prefix):
#   bin/                 PLANKA01, PLANKA02, PLANKA03 side by side (a hand-over looks for its
#                        sibling only beside the running program) and the planka command
#   libexec/planka/      planka-pdf, the PDF helper planka hands its PDF verbs to (found from
#                        planka's own directory, never from PATH)
#   share/planka/        the shipped data files that "planka start" copies into a job folder,
#                        the installation settings file planka.ini and the sample jobs
#   share/man/           the manual pages
#   share/doc/planka/    the README and the notes on the data sources
# The programs find share/planka relative to their own directory, so the tree can be installed
# under any prefix or staged with DESTDIR; nothing installed refers to the build tree.
include(GNUInstallDirs)
set(PLANKA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/planka)

foreach(program PLANKA01 PLANKA02 PLANKA03 planka)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(TARGETS planka-pdf RUNTIME DESTINATION ${PLANKA_PDF_HELPER_INSTALL_DIR})

install(FILES ${CMAKE_BINARY_DIR}/data/MODELDAT.DAT ${CMAKE_BINARY_DIR}/data/MODEL.BIN
              ${CMAKE_BINARY_DIR}/data/RUNKW.BIN ${CMAKE_BINARY_DIR}/data/fuel_rates.csv
              ${CMAKE_BINARY_DIR}/data/load_acceptance.csv ${CMAKE_BINARY_DIR}/data/SETUP.INT
              ${CMAKE_SOURCE_DIR}/data/planka.ini
        DESTINATION ${PLANKA_INSTALL_DATADIR})
# The sample jobs; the glob is checked again at every build, so a new sample is installed too.
file(GLOB PLANKA_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/examples/*.GSC
     ${CMAKE_SOURCE_DIR}/data/examples/*.toml)
install(FILES ${PLANKA_EXAMPLES} DESTINATION ${PLANKA_INSTALL_DATADIR}/examples)

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME data-sources.md)

include(${CMAKE_CURRENT_LIST_DIR}/man_pages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
