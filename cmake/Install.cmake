# What `cmake --install` puts where: the game under bin/, its asset root under share/vantrobel/, and the
# launcher entry, the AppStream metadata and the icons where desktops look for them. Nothing installed
# names the build tree: the game finds its asset root from its own location (src/app/desktop/AssetRootLocation).

set(VANTROBEL_VERSION ${PROJECT_VERSION})
set(VANTROBEL_RELEASE_DATE 2026-12-24)
set(VANTROBEL_APP_ID "com.brunvik.vantrobel" CACHE STRING
    "Reverse-domain id of the game in the launcher entry, the AppStream metadata and the icon names")
set(VANTROBEL_SCREENSHOT_URL "https://example.org/vantrobel/screenshots" CACHE STRING
    "Web folder where the screenshots in build/screenshots/ are published; the AppStream metadata links them")

install(TARGETS vantrobel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The map validator is the one tool meant for players (who make maps); it is installed once it is built.
if(TARGET vantrobel-levels)
  install(TARGETS vantrobel-levels RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The asset root as the build made it, less what only the build and the desktop use.
get_filename_component(_labelFontName ${VANTROBEL_LABEL_FONT} NAME)
install(DIRECTORY ${VANTROBEL_ASSET_ROOT}/ DESTINATION ${VANTROBEL_INSTALLED_ASSET_ROOT}
        PATTERN "*.part" EXCLUDE
        PATTERN "assetgen-manifest.txt" EXCLUDE
        PATTERN "icons" EXCLUDE
        PATTERN "${_labelFontName}" EXCLUDE)
# The label font stays the system's own file (fonts-liberation), linked rather than copied, so that its
# licence and its updates come with it.
set(_fontLink "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VANTROBEL_INSTALLED_ASSET_ROOT}/fonts/${_labelFontName}")
install(CODE "
  message(STATUS \"Linking: ${_fontLink} -> ${VANTROBEL_LABEL_FONT}\")
  get_filename_component(_folder \"${_fontLink}\" DIRECTORY)
  file(MAKE_DIRECTORY \"\${_folder}\")
  file(REMOVE \"${_fontLink}\")
  file(CREATE_LINK \"${VANTROBEL_LABEL_FONT}\" \"${_fontLink}\" SYMBOLIC)")

# The generator draws the icon at every size a hicolor theme holds.
foreach(_side 16 22 24 32 48 64 128 256 512)
  install(FILES ${VANTROBEL_ASSET_ROOT}/icons/vantrobel_${_side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_side}x${_side}/apps RENAME ${VANTROBEL_APP_ID}.png)
endforeach()

# Screenshots of the metadata, made by the game itself at build time: "start point|caption" each.
set(VANTROBEL_SCREENSHOTS "menu|The main menu" "battle:1-1|A battle on the first meadow map")
set(_screenshotSize 1280x720)
# The install test takes the same picture with the installed game and expects the same bytes.
set(VANTROBEL_SCREENSHOT_OPTIONS --headless --frames 90 --seed 1 --window ${_screenshotSize})
string(REPLACE "x" ";" _dimensions ${_screenshotSize})
list(GET _dimensions 0 _width)
list(GET _dimensions 1 _height)
set(_screenshotFolder ${CMAKE_BINARY_DIR}/screenshots)
set(_screenshotFiles)
set(VANTROBEL_SCREENSHOT_ELEMENTS "")
set(_screenshotType default)
foreach(_shot ${VANTROBEL_SCREENSHOTS})
  string(REPLACE "|" ";" _shot "${_shot}")
  list(GET _shot 0 _start)
  list(GET _shot 1 _caption)
  string(REGEX REPLACE "[^a-z0-9]+" "-" _file "${_start}")
  set(_png ${_screenshotFolder}/${_file}.png)
  set(_data ${_screenshotFolder}/${_file}-data)
  # A fresh data folder each time, so that no saved progress of an earlier run shows.
  add_custom_command(
    OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_data}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_data}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:vantrobel> ${VANTROBEL_SCREENSHOT_OPTIONS}
            --start ${_start} --data-dir ${_data} --screenshot ${_png}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_data}
    DEPENDS vantrobel
    COMMENT "Taking the screenshot of '${_start}' for the AppStream metadata"
    VERBATIM)
  list(APPEND _screenshotFiles ${_png})
  string(APPEND VANTROBEL_SCREENSHOT_ELEMENTS
         "    <screenshot type=\"${_screenshotType}\">\n"
         "      <caption>${_caption}</caption>\n"
         "      <image type=\"source\" width=\"${_width}\" height=\"${_height}\">"
         "${VANTROBEL_SCREENSHOT_URL}/${_file}.png</image>\n"
         "    </screenshot>\n")
  set(_screenshotType extra)
endforeach()
string(REGEX REPLACE "\n$" "" VANTROBEL_SCREENSHOT_ELEMENTS "${VANTROBEL_SCREENSHOT_ELEMENTS}")
add_custom_target(vantrobel_screenshots ALL DEPENDS ${_screenshotFiles})
add_dependencies(vantrobel_screenshots vantrobel_assets)

set(_packaging ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/vantrobel.desktop.in ${_packaging}/${VANTROBEL_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/vantrobel.metainfo.xml.in
               ${_packaging}/${VANTROBEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_packaging}/${VANTROBEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging}/${VANTROBEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
