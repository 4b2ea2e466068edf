# Read by cpack as it makes a package: the Debian package's maintainer (see
# maintainer_identity.cmake). Empty when nobody is known: CPack then refuses
# to make the package and says that it requires a maintainer.
include(${CPACK_ZORVANE_SOURCE_DIR}/packaging/maintainer_identity.cmake)
zorvane_package_maintainer(maintainer "${CPACK_ZORVANE_MAINTAINER}" "${CPACK_ZORVANE_SOURCE_DIR}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
