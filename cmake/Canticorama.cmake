# canticorama_library(<folder> [LIBS <targets...>])
# One static library per folder, named canticorama_<folder>, from every source in it
# (the Designer forms included).
function(canticorama_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  add_library(canticorama_${name} STATIC ${sources})
  target_include_directories(canticorama_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(canticorama_${name} PUBLIC ${ARG_LIBS})
  canticorama_forms_public(canticorama_${name})
endfunction()

# canticorama_forms_public(<target>)
# A window class takes its controls as members from its form's generated
# ui_<window>.h, which its header includes: whoever includes that header (the
# libraries above, the tests) needs the generated folder too.
function(canticorama_forms_public target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.ui$")
  if(sources)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  endif()
endfunction()
