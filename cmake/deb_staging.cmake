# Run by CPack on the staged files, before it packs them: Debian ships
# manual pages and the changelog compressed, by gzip -9n (no name, no time,
# so the package is the same from one build to the next).
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file ${staged})
  if((file MATCHES "/share/man/man[1-9]/[^/]+\\.[1-9]$" OR file MATCHES "/share/doc/[^/]+/changelog$")
     AND NOT IS_SYMLINK "${file}")
    execute_process(COMMAND ${GZIP} -9nf "${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot compress ${file}")
    endif()
  endif()
endforeach()
