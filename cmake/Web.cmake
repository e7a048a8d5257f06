# The web build: the game's libraries and the web host compiled with emscripten, linked against the
# libraries scripts/web/build-deps.sh built from Debian's sources, with the asset root of a native
# build preloaded. Configure it with
#   emcmake cmake -S . -B build-web -DVANTROBEL_WEB_ASSETS=build/assets
# (./play --web does all of it). Tools, tests and benchmarks belong to the native build only.
set(VANTROBEL_WEB_PREFIX "$ENV{HOME}/.cache/vantrobel-web/prefix" CACHE PATH
    "Where scripts/web/build-deps.sh installed the web libraries")
set(VANTROBEL_WEB_ASSETS "${PROJECT_SOURCE_DIR}/build/assets" CACHE PATH
    "The asset root of a native build, preloaded into the page")
if(NOT EXISTS "${VANTROBEL_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${VANTROBEL_WEB_PREFIX}; run scripts/web/build-deps.sh first")
endif()
if(NOT IS_DIRECTORY "${VANTROBEL_WEB_ASSETS}")
  message(FATAL_ERROR "no asset root at ${VANTROBEL_WEB_ASSETS}; build the native game first")
endif()

set(VANTROBEL_WARNINGS -Wall -Wextra)
# Exceptions are caught where the game catches them (number parsing of scripts and files).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The targets the platform links on the desktop, here made of the prefix's static libraries.
set(_web_lib "${VANTROBEL_WEB_PREFIX}/lib")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${VANTROBEL_WEB_PREFIX}/include/SDL2"
                                                     "${VANTROBEL_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::SDL2 INTERFACE "${_web_lib}/libSDL2_ttf.a" "${_web_lib}/libSDL2_mixer.a"
                      "${_web_lib}/libSDL2_image.a" "${_web_lib}/libfreetype.a" "${_web_lib}/libSDL2.a")
add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SQLITE3 INTERFACE "${VANTROBEL_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::SQLITE3 INTERFACE "${_web_lib}/libsqlite3.a")
add_library(ZLIB::ZLIB INTERFACE IMPORTED)
target_include_directories(ZLIB::ZLIB INTERFACE "${VANTROBEL_WEB_PREFIX}/include")
target_link_libraries(ZLIB::ZLIB INTERFACE "${_web_lib}/libz.a")
add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE "${VANTROBEL_WEB_PREFIX}/include")
target_link_libraries(pugixml::pugixml INTERFACE "${_web_lib}/libpugixml.a")

include(cmake/Vantrobel.cmake)
# The assets come from the native build; nothing is generated here.
add_custom_target(vantrobel_assets)

add_subdirectory(src)
add_subdirectory(src/app)
# The desktop program is not part of the web build (its host library is: the web host reuses its
# option and script parsing).
set_target_properties(vantrobel PROPERTIES EXCLUDE_FROM_ALL TRUE)
add_subdirectory(src/app/web)
