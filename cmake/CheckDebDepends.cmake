# Run by cpack once the package is built: a Debian package whose dependencies were not
# worked out from the program would install where the program cannot start.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  execute_process(COMMAND dpkg-deb --field ${package} Depends
                  OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR depends STREQUAL "")
    file(REMOVE ${package})
    message(FATAL_ERROR "${package} has no dependencies: dpkg-shlibdeps (package dpkg-dev) "
                        "and file must be installed to work them out.")
  endif()
endforeach()
