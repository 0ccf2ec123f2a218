# A Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME kerbo)
set(CPACK_PACKAGE_VENDOR "Orvan")
set(CPACK_PACKAGE_CONTACT "Kerbo! with Orvan developers <kerbo@orvan.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trainer for the UK driving theory and hazard perception tests")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kerbo)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Library dependencies come from dpkg-shlibdeps; the player's codecs and the
# history's SQLite driver are plugins, loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, fonts-liberation, libqt6sql6-sqlite, qt6-speech-flite-plugin")
# Read aloud uses the desktop's speech service when it runs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-speech-speechd-plugin")
include(CPack)
