# Read by cpack as it makes a package: the Debian package's maintainer, from
# the build's setting if one was given, else from Debian's DEBFULLNAME and
# DEBEMAIL, else from git's identity in the source tree, as they are now.
# Empty when nobody is known: CPack then refuses to make the package and
# says that it requires a maintainer.
set(maintainer "${CPACK_ZORVANE_MAINTAINER}")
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
    execute_process(COMMAND ${GIT} -C ${CPACK_ZORVANE_SOURCE_DIR} config user.name
      OUTPUT_VARIABLE git_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT} -C ${CPACK_ZORVANE_SOURCE_DIR} config user.email
      OUTPUT_VARIABLE git_email OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(git_name AND git_email)
      set(maintainer "${git_name} <${git_email}>")
    endif()
  endif()
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
