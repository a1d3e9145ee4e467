# cmake -DTARBALL=... -DSHA512=... -DVERSION=... -DOUT=... -P UnpackRuffle.cmake
# Puts the player's files of the Ruffle tarball into OUT once its SHA-512 is
# the pinned one; does nothing when OUT already holds that version. Without
# the tarball (no registry was reachable) the build goes on and the player
# says that Ruffle is missing when a movie is played.
if(EXISTS ${OUT}/VERSION)
  file(READ ${OUT}/VERSION have)
  if(have STREQUAL VERSION)
    return()
  endif()
endif()
if(NOT EXISTS ${TARBALL})
  message(WARNING "Ruffle ${VERSION} has not been fetched (${TARBALL}); run scripts/install-packages. "
                  "Flash movies will not play in this build.")
  return()
endif()
file(SHA512 ${TARBALL} got)
if(NOT got STREQUAL SHA512)
  message(FATAL_ERROR "${TARBALL} is not the pinned Ruffle ${VERSION}: its SHA-512 is ${got}")
endif()
set(scratch ${OUT}.unpack)
file(REMOVE_RECURSE ${scratch} ${OUT})
file(ARCHIVE_EXTRACT INPUT ${TARBALL} DESTINATION ${scratch})
# The script, its chunks, the WebAssembly modules and the licences; the
# source maps are of no use to a player.
file(GLOB files ${scratch}/package/*.js ${scratch}/package/*.wasm ${scratch}/package/LICENSE*)
file(MAKE_DIRECTORY ${OUT})
file(COPY ${files} DESTINATION ${OUT})
file(REMOVE_RECURSE ${scratch})
file(WRITE ${OUT}/VERSION ${VERSION})
