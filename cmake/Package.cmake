# The Debian package, made by `cpack -G DEB` (scripts/make-deb) from the
# install rules in Install.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME canticorama)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Canticorama developers")
set(CPACK_PACKAGE_CONTACT "${CANTICORAMA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "presentation system for church services")
# The long description, a line at a time as Debian's control file keeps it.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Canticorama keeps song lyrics in song files sorted into categories and"
  "builds each service's running order as a queue list. During the service"
  "an operator drives, from a console on the main monitor, a full-screen"
  "projector window on the second monitor: song parts page by page with"
  "their title, author and copyright lines, Bible passages, pictures and"
  "sound clips."
  ""
  "Opening a queue file (.que) from the file manager starts Canticorama with"
  "it, or hands it to the copy already running.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program starts or loads at run time and goes on without, each only
# losing what needs it: opening help, files and web pages and e-mailing queue
# lists (xdg-utils, whose own recommendations let it tell a queue file by its
# name on a desktop without GIO); slide decks (LibreOffice Impress); video and
# sound (Qt's GStreamer back end, the plugins it plays with and a sound output);
# spell checking (a hunspell dictionary); and the fonts the windows are laid
# out in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, libreoffice-impress, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, \
gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, \
gstreamer1.0-pulseaudio | gstreamer1.0-alsa, hunspell-en-us | hunspell-dictionary, fonts-liberation")
include(CPack)
