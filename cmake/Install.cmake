# What `cmake --install` puts under the prefix, and so what the Debian package
# holds: the three programs, the Jet reader and the video player they start
# beside them and the main program's modules, the seed the program folder is
# filled from at its first start (found by ProgramFolder::SeedDirBeside), the
# desktop entries, the queue file type, the icon and the package's documents. Nothing is written
# outside the prefix: the desktop's caches of entries, types and icons are
# brought up to date by the triggers of the packages that own them.
install(TARGETS canticorama canticorama-merge canticorama-convert canticorama-jetread
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program's modules, loaded when first needed (platform/ProgramModule),
# in a library folder of the program's own.
install(TARGETS canticorama_pdf LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/canticorama)

# Whole folders, so that whatever the seed gains (pictures, help pages, sound
# clips, Bible files, made at build time or kept in resources/seed) is
# installed without a rule of its own.
install(DIRECTORY ${CANTICORAMA_RESOURCE_OUT}/seed/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/canticorama)
install(DIRECTORY ${CANTICORAMA_RESOURCE_OUT}/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(desktop_src ${CMAKE_SOURCE_DIR}/resources/desktop)
install(FILES ${desktop_src}/canticorama.desktop ${desktop_src}/canticorama-merge.desktop
              ${desktop_src}/canticorama-convert.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_src}/canticorama.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The documents Debian asks of every package: the copyright notice, a
# changelog whose version is the project's, and a manual page for each
# program, compressed without a time stamp in them.
set(CANTICORAMA_MAINTAINER "Canticorama developers <maintainers@canticorama.invalid>"
    CACHE STRING "The package's maintainer, as the Debian control file and changelog name it")
string(TIMESTAMP CANTICORAMA_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(package_src ${CMAKE_SOURCE_DIR}/resources/package)
set(package_out ${CMAKE_BINARY_DIR}/package)
configure_file(${package_src}/changelog.in ${package_out}/changelog @ONLY)
set(package_docs ${package_out}/changelog.gz)
set(manual_pages)
foreach(program canticorama canticorama-merge canticorama-convert canticorama-jetread
        canticorama-video)
  configure_file(${package_src}/${program}.1 ${package_out}/${program}.1 COPYONLY)
  list(APPEND manual_pages ${package_out}/${program}.1.gz)
endforeach()
foreach(doc ${package_docs} ${manual_pages})
  string(REGEX REPLACE "\\.gz$" "" plain ${doc})
  add_custom_command(OUTPUT ${doc} COMMAND gzip -9nkf ${plain} DEPENDS ${plain}
                     COMMENT "Compressing ${plain}")
endforeach()
add_custom_target(canticorama_package_docs ALL DEPENDS ${package_docs} ${manual_pages})
install(FILES ${package_src}/copyright ${package_docs}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/canticorama)
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
