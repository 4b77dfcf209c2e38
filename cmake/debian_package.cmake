# The Debian package: "cpack -G DEB" in the build directory gives planka_<version>_<arch>.deb,
# installed under /usr (so the data land in /usr/share/planka, where the programs look for them
# beside /usr/bin). Dependencies come from dpkg-shlibdeps; the programs are stripped; the
# copyright file and the changelog that Debian asks of every package are in share/doc/planka.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME planka)
set(CPACK_PACKAGE_VENDOR "planka maintainers")
set(CPACK_PACKAGE_CONTACT "planka maintainers <maintainers@planka.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "standby power engineering tool: generator set sizing and specifications")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "An application engineering tool for standby power, in text mode on an 80 x 25
character screen driven by function keys. An engineer sizes a generator set
for a site and its motor loads, gets the generator set options with every
figure, prints or files a sizing report and a contract specification of the
chosen set, and writes transfer switch specifications.
.
The planka command starts the programs in a job folder, and sizes saved jobs
and writes the same documents from the command line, for scripts and
batches.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# No library names the font planka pdf draws with; it is found through fontconfig at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The tests' own packages stay out of the package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")

# Debian's copyright file (machine-readable format) and a changelog, compressed as policy wants.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian_copyright.in ${CMAKE_BINARY_DIR}/package/copyright
               @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian_changelog.in ${CMAKE_BINARY_DIR}/package/changelog
               @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_BINARY_DIR}/package/changelog
          > ${CMAKE_BINARY_DIR}/package/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
