# canticorama_library(<folder> [LIBS <targets...>])
# One static library per folder, named canticorama_<folder>, from every source in it.
function(canticorama_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(canticorama_${name} STATIC ${sources})
  target_include_directories(canticorama_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(canticorama_${name} PUBLIC ${ARG_LIBS})
endfunction()
