# Whoever makes the package maintains it: the build's setting if one was
# given, else Debian's DEBFULLNAME and DEBEMAIL, else git's identity in the
# source tree, as they are when the package is made. Empty when nobody is known.
function(zorvane_package_maintainer out configured source_dir)
  set(maintainer "${configured}")
  if(maintainer STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    if(NOT "$ENV{DEBFULLNAME}" STREQUAL "")
      set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    else()
      set(maintainer "$ENV{DEBEMAIL}")
    endif()
  endif()
  if(maintainer STREQUAL "")
    find_program(GIT git)
    if(GIT)
      execute_process(COMMAND ${GIT} -C ${source_dir} config user.name
        OUTPUT_VARIABLE git_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      execute_process(COMMAND ${GIT} -C ${source_dir} config user.email
        OUTPUT_VARIABLE git_email OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(git_name AND git_email)
        set(maintainer "${git_name} <${git_email}>")
      endif()
    endif()
  endif()
  set(${out} "${maintainer}" PARENT_SCOPE)
endfunction()
