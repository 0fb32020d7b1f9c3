# The desktop game's Debian package, built by CPack from the install rules:
#   cmake --build BUILD && (cd BUILD && cpack -G DEB)
# The libraries the programs link come from dpkg-shlibdeps; what they load
# at run time (the GL driver, the fonts) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pawdo)
set(CPACK_PACKAGE_VENDOR "The Pawdo developers")
set(CPACK_PACKAGE_CONTACT "The Pawdo developers <pawdo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual 3D game: run, jump and collect coins as a little wolf")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs are stripped (a tenth of the size): a crash report's stack
# then names the game's functions (its exported symbols) without source lines.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, libgl1, fonts-dejavu-core, fonts-noto-cjk")
include(CPack)
