# Run as the project installs (and so as cpack makes the package): the
# changelog signed by the package's own maintainer, read now as cpack reads
# it, and compressed as Debian wants it, at the highest level without a name
# or a time stamp. Given ZORVANE_CHANGELOG_TEMPLATE, ZORVANE_CHANGELOG_WORK,
# ZORVANE_CHANGELOG_DESTINATION, ZORVANE_PACKAGE_MAINTAINER, ZORVANE_SOURCE_DIR,
# PROJECT_VERSION and GZIP.
include(${CMAKE_CURRENT_LIST_DIR}/maintainer_identity.cmake)
zorvane_package_maintainer(ZORVANE_PACKAGE_MAINTAINER "${ZORVANE_PACKAGE_MAINTAINER}" "${ZORVANE_SOURCE_DIR}")
configure_file(${ZORVANE_CHANGELOG_TEMPLATE} ${ZORVANE_CHANGELOG_WORK}/changelog @ONLY)
execute_process(COMMAND ${GZIP} -9nc ${ZORVANE_CHANGELOG_WORK}/changelog
  OUTPUT_FILE ${ZORVANE_CHANGELOG_WORK}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${ZORVANE_CHANGELOG_WORK}/changelog.gz DESTINATION "${ZORVANE_CHANGELOG_DESTINATION}")
