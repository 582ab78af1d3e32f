# Run last by cmake --install: the desktop's caches of the prefix learn the new file
# type, desktop entry and icon, with whichever of their tools are installed. A staged
# install (DESTDIR, as the Debian package's) leaves that to the system it goes to.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

function(tessra_update_cache tool)
  find_program(path ${tool} NO_CACHE)
  if(NOT path)
    return()
  endif()
  list(JOIN ARGN " " arguments)
  message(STATUS "Running: ${tool} ${arguments}")
  execute_process(COMMAND ${path} ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(WARNING "${tool} failed: the desktop may not know the new files until it runs again.")
  endif()
endfunction()

set(data ${CMAKE_INSTALL_PREFIX}/${TESSRA_INSTALL_SHARE})
tessra_update_cache(update-mime-database ${data}/mime)
tessra_update_cache(update-desktop-database ${data}/applications)
# A user's or a local prefix has no theme index of its own.
tessra_update_cache(gtk-update-icon-cache --quiet --force --ignore-theme-index ${data}/icons/hicolor)
