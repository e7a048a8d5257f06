# The Debian package of the installed game: `cpack -G DEB` in the build folder. Its dependencies on the
# runtime libraries are read from the binary by dpkg-shlibdeps (Debian's dpkg-dev), not listed here.
set(CPACK_PACKAGE_NAME vantrobel)
set(CPACK_PACKAGE_VERSION ${VANTROBEL_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vantrobel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tower-defence game: defend your crop from waves of enemies")
# Debian wants the lines of the long description below 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "The Gorvo, a friendly crop, stands at the end of a road, and enemies walk that
road towards it in waves. Build, upgrade and sell eighteen kinds of turrets
beside the road, clear the obstacles on the map and use five props to win
every map of four themes.")
set(CPACK_PACKAGE_CONTACT "Vantrobel maintainers <maintainers@users.noreply.c-seed-53760bc8.example>" CACHE STRING
    "Maintainer of the Debian package, as Name <address>")
set(CPACK_GENERATOR DEB)
# The package installs into /usr, as Debian's own games do; the game finds its assets from there.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binary does not link: the fonts the asset root links to, and the sound mixer the sound
# player loads when a run first plays sound.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-comfortaa, libsdl2-mixer-2.0-0")
# Icon caches and the launcher menus refresh through the triggers of the packages that own them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")

find_program(VANTROBEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT VANTROBEL_DPKG_SHLIBDEPS)
  message(STATUS "dpkg-shlibdeps not found (Debian package dpkg-dev): `cpack -G DEB` would list no dependencies")
endif()

# The copyright file and the changelog every Debian package carries in its doc folder.
set(_doc ${CMAKE_BINARY_DIR}/packaging/doc)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${_doc}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${_doc}/changelog @ONLY)
add_custom_command(OUTPUT ${_doc}/changelog.gz
                   COMMAND sh -c "gzip -9nc '${_doc}/changelog' > '${_doc}/changelog.gz'"
                   DEPENDS ${_doc}/changelog VERBATIM)
add_custom_target(vantrobel_changelog ALL DEPENDS ${_doc}/changelog.gz)
install(FILES ${_doc}/copyright ${_doc}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantrobel)

include(CPack)
