# Where an installed game keeps its files. Only the way from bin/ to the asset root goes into the
# game (generated/InstallLayout.h), so the whole prefix can move; every build that compiles the
# host needs it, the web build included.
include(GNUInstallDirs)

# The version the package, the metadata and the game's own reports (the crash report) give.
set(VANTROBEL_VERSION ${PROJECT_VERSION})
set(VANTROBEL_RELEASE_DATE 2026-12-24)
configure_file(${PROJECT_SOURCE_DIR}/cmake/GameVersion.h.in ${CMAKE_BINARY_DIR}/generated/GameVersion.h @ONLY)

set(VANTROBEL_INSTALLED_ASSET_ROOT ${CMAKE_INSTALL_DATADIR}/vantrobel/assets)
file(RELATIVE_PATH VANTROBEL_ASSETS_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/vantrobel/assets)
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  message(WARNING "CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR are meant to be relative to the prefix; "
                  "the installed game looks for its assets at ${VANTROBEL_ASSETS_FROM_BINDIR} from its bin folder")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/InstallLayout.h.in ${CMAKE_BINARY_DIR}/generated/InstallLayout.h @ONLY)

