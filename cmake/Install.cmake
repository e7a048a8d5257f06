# What `cmake --install` puts where: the game under bin/, its asset root under share/vantrobel/, and the
# launcher entry, the AppStream metadata and the icons where desktops look for them. Nothing installed
# names the build tree: the game finds its asset root from its own location (src/app/desktop/AssetRootLocation).

set(VANTROBEL_APP_ID "com.brunvik.vantrobel" CACHE STRING
    "Reverse-domain id of the game in the launcher entry, the AppStream metadata and the icon names")
set(VANTROBEL_SCREENSHOT_URL "https://example.org/vantrobel/screenshots" CACHE STRING
    "Web folder where the screenshots in build/screenshots/ are published; the AppStream metadata links them")

# Installed into /usr, as the Debian package is, the programs go where Debian keeps games, /usr/games;
# anywhere else into bin/. Both are one folder below the prefix, so the way to the asset root is the same.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(VANTROBEL_PROGRAM_FOLDER games)
  else()
    set(VANTROBEL_PROGRAM_FOLDER ${CMAKE_INSTALL_BINDIR})
  endif()")
install(TARGETS vantrobel RUNTIME DESTINATION \${VANTROBEL_PROGRAM_FOLDER})
# The map validator is the one tool meant for players (who make maps); it is installed once it is built.
if(TARGET vantrobel-levels)
  install(TARGETS vantrobel-levels RUNTIME DESTINATION \${VANTROBEL_PROGRAM_FOLDER})
endif()

# The asset root as the build made it, less what only the build and the desktop use.
get_filename_component(_labelFontName ${VANTROBEL_LABEL_FONT} NAME)
get_filename_component(_roundedFontName ${VANTROBEL_ROUNDED_FONT} NAME)
install(DIRECTORY ${VANTROBEL_ASSET_ROOT}/ DESTINATION ${VANTROBEL_INSTALLED_ASSET_ROOT}
        PATTERN "*.part" EXCLUDE
        PATTERN "assetgen-manifest.txt" EXCLUDE
        PATTERN "icons" EXCLUDE
        PATTERN "${_labelFontName}" EXCLUDE
        PATTERN "${_roundedFontName}" EXCLUDE)
# The fonts stay the system's own files (fonts-liberation, fonts-comfortaa), linked rather than copied,
# so that their licences and updates come with them. Where a font lies inside the prefix (the package's
# /usr) the link is relative, so that the tree holds wherever it is unpacked; outside it, the link names
# the font itself, which stays put when the prefix moves.
set(_fontFolder "\${CMAKE_INSTALL_PREFIX}/${VANTROBEL_INSTALLED_ASSET_ROOT}/fonts")
foreach(_font ${VANTROBEL_LABEL_FONT} ${VANTROBEL_ROUNDED_FONT})
  get_filename_component(_fontName ${_font} NAME)
  install(CODE "
    set(_target \"${_font}\")
    string(FIND \"\${_target}\" \"\${CMAKE_INSTALL_PREFIX}/\" _where)
    if(_where EQUAL 0)
      file(RELATIVE_PATH _target \"${_fontFolder}\" \"\${_target}\")
    endif()
    set(_link \"\$ENV{DESTDIR}${_fontFolder}/${_fontName}\")
    message(STATUS \"Linking: \${_link} -> \${_target}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}${_fontFolder}\")
    file(REMOVE \"\${_link}\")
    file(CREATE_LINK \"\${_target}\" \"\${_link}\" SYMBOLIC)")
endforeach()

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
# The pictures the metadata names come with the game, so that what it shows is what is installed.
install(FILES ${_screenshotFiles} DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrobel/screenshots)

# Manual pages, compressed as Debian keeps them.
set(_manuals)
foreach(_page vantrobel vantrobel-levels)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${_page}.6 ${CMAKE_BINARY_DIR}/packaging/${_page}.6 @ONLY)
  set(_compressed ${CMAKE_BINARY_DIR}/packaging/${_page}.6.gz)
  add_custom_command(OUTPUT ${_compressed}
                     COMMAND sh -c "gzip -9nc '${CMAKE_BINARY_DIR}/packaging/${_page}.6' > '${_compressed}'"
                     DEPENDS ${CMAKE_BINARY_DIR}/packaging/${_page}.6 VERBATIM)
  list(APPEND _manuals ${_compressed})
endforeach()
add_custom_target(vantrobel_manuals ALL DEPENDS ${_manuals})
install(FILES ${_manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(_packaging ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/vantrobel.desktop.in ${_packaging}/${VANTROBEL_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/vantrobel.metainfo.xml.in
               ${_packaging}/${VANTROBEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_packaging}/${VANTROBEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging}/${VANTROBEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
