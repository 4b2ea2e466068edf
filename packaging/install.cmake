# What `cmake --install` puts on the system besides the program, and the
# Debian package that CPack makes of it. Included from the top-level list.
include(GNUInstallDirs)

set(ZORVANE_APP_ID org.zorvane.Zorvane)

# The program icon in the hicolor theme, at each size that the icon file holds.
add_executable(extract_icon ${CMAKE_CURRENT_LIST_DIR}/extract_icon.cpp)
target_link_libraries(extract_icon PRIVATE Qt6::Gui)
set(ZORVANE_ICON_SOURCE ${PROJECT_SOURCE_DIR}/assets/generated/icon_main.ico)
set(ZORVANE_ICON_DIR ${PROJECT_BINARY_DIR}/packaging/icons)
add_custom_command(
  OUTPUT ${ZORVANE_ICON_DIR}/stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZORVANE_ICON_DIR}/hicolor
  COMMAND extract_icon ${ZORVANE_ICON_SOURCE} ${ZORVANE_ICON_DIR} ${ZORVANE_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZORVANE_ICON_DIR}/stamp
  DEPENDS extract_icon ${ZORVANE_ICON_SOURCE}
  COMMENT "Extracting the program icon"
  VERBATIM)
add_custom_target(zorvane_icons ALL DEPENDS ${ZORVANE_ICON_DIR}/stamp)

install(DIRECTORY ${ZORVANE_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ZORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ZORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Whoever makes the package maintains it. Asked when the package is made,
# not when the build is configured (packaging/maintainer.cmake), so that
# DEBFULLNAME and DEBEMAIL, or git's identity, set after the build count.
set(ZORVANE_PACKAGE_MAINTAINER "" CACHE STRING
  "The Debian package's maintainer, \"Name <address>\"; empty: DEBFULLNAME and DEBEMAIL, or git's user, when cpack runs")

# The manual page, compressed as Debian wants it: at the highest level,
# without a name or a time stamp.
set(ZORVANE_DOC_DIR ${PROJECT_BINARY_DIR}/packaging/doc)
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${ZORVANE_DOC_DIR}/zorvane.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVANE_DOC_DIR}
  COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/zorvane.6 > ${ZORVANE_DOC_DIR}/zorvane.6.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/zorvane.6
  COMMENT "Compressing the manual page")
add_custom_target(zorvane_docs ALL DEPENDS ${ZORVANE_DOC_DIR}/zorvane.6.gz)
install(FILES ${ZORVANE_DOC_DIR}/zorvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorvane)
# The changelog is signed by the package's maintainer, who is known only when
# the package is made: it is written as the project installs.
install(CODE "
  set(ZORVANE_CHANGELOG_TEMPLATE \"${CMAKE_CURRENT_LIST_DIR}/changelog.in\")
  set(ZORVANE_CHANGELOG_WORK \"${ZORVANE_DOC_DIR}\")
  set(ZORVANE_CHANGELOG_DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/zorvane\")
  set(ZORVANE_PACKAGE_MAINTAINER \"${ZORVANE_PACKAGE_MAINTAINER}\")
  set(ZORVANE_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(GZIP \"${GZIP}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/changelog.cmake\")")

# The Debian package, made here by the project itself, so a native one. Its
# library dependencies come from dpkg-shlibdeps; the faces that stand in for
# the layouts' fonts are named here, since nothing links against them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_VENDOR "The Zorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-in-a-line board game for two sides of three pieces")
set(CPACK_PACKAGE_DESCRIPTION "The sides place their pieces on the nine points of a three by three
board, then move them along the board's lines; the first to stand three
in a line wins. Two people at one screen, or one against the computer.")
set(CPACK_ZORVANE_MAINTAINER "${ZORVANE_PACKAGE_MAINTAINER}")
set(CPACK_ZORVANE_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
include(CPack)
