# canticorama_library(<folder> [LIBS <targets...>] [ALONE <sources...>])
# One static library per folder, named canticorama_<folder>, from every source in it
# (the Designer forms included). The ALONE sources keep file-local names that
# another source of the folder uses too, so they stay out of the unity batches.
function(canticorama_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;ALONE" ${ARGN})
  if(ARG_ALONE)
    set_source_files_properties(${ARG_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  add_library(canticorama_${name} STATIC ${sources})
  target_include_directories(canticorama_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(canticorama_${name} PUBLIC ${ARG_LIBS})
  canticorama_forms_public(canticorama_${name})
  canticorama_fast_build(canticorama_${name})
endfunction()

# canticorama_without_sanitizers()
# The companion programs carry libraries the sanitizers take for faults of
# ours (a media framework's allocations kept until the process ends and its
# threads, a web engine's own allocator): the folder's programs are built
# without them, also in the checked build. What such a program reads from
# the program goes through readers fuzzed in the fuzz build.
function(canticorama_without_sanitizers)
  foreach(property COMPILE_OPTIONS LINK_OPTIONS)
    get_directory_property(options ${property})
    list(FILTER options EXCLUDE REGEX "^-fsanitize|^-fno-sanitize")
    set_directory_properties(PROPERTIES ${property} "${options}")
  endforeach()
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

# What keeps a cold build cheap: the Qt and standard headers nearly every file
# includes are parsed once per tree into a precompiled header that the
# libraries share, and once more with QtTest for the tests; a library's sources
# are compiled a batch at a time in one translation unit (a unity build), so
# each batch parses its headers and emits Qt's inline code once.
# CANTICORAMA_FAST_BUILD=OFF builds every file on its own, as a check that each
# includes what it uses.
option(CANTICORAMA_FAST_BUILD "Unity builds and shared precompiled headers" ON)

set(canticorama_pch_headers
  <algorithm> <array> <cmath> <functional> <memory> <optional> <utility> <vector>
  <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QFont> <QImage> <QList> <QObject>
  <QPainter> <QPointer> <QRect> <QSize> <QString> <QStringList> <QTimer> <QVariant>
  <QWidget> <QApplication> <QDialog> <QKeyEvent>)

# canticorama_pch_producer(<name>): the target whose precompiled header the
# others reuse. It links what every library links (the platform's Qt modules),
# so that the macros the header sees are those its users define. QtTest stays
# out of it: which of its parts it includes depends on the Qt modules a test
# links, and it names each test's own folders.
function(canticorama_pch_producer name)
  set(stub ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// The precompiled header's own translation unit.\n")
  endif()
  add_library(${name} OBJECT ${stub})
  # The stub declares no meta-objects: no moc step and no empty mocs file.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
  target_precompile_headers(${name} PRIVATE ${canticorama_pch_headers})
endfunction()

# canticorama_lean_moc(<target>): moc reads only the files it is given (see
# cmake/moc-lean.in); what it writes is the same, at a fraction of the cost.
function(canticorama_lean_moc target)
  get_target_property(moc Qt6::moc IMPORTED_LOCATION)
  if(NOT moc)
    return()
  endif()
  set(CANTICORAMA_MOC ${moc})
  set(lean ${CMAKE_BINARY_DIR}/moc-lean)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-lean.in ${lean} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                 GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${lean})
endfunction()

# canticorama_fast_build(<target> [TEST]): the target joins the shared
# precompiled header and, unless TEST (a test is one source), builds as
# batches.
function(canticorama_fast_build target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(NOT CANTICORAMA_FAST_BUILD)
    return()
  endif()
  if(NOT ARG_TEST)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
  endif()
  canticorama_lean_moc(${target})
  target_precompile_headers(${target} REUSE_FROM canticorama_pch)
  canticorama_plain_mocs_file(${target})
endfunction()

# canticorama_plain_mocs_file(<target>): AUTOMOC compiles one mocs_compilation.cpp
# a target, holding the moc output of the target's headers. Where no header of
# the target declares a meta-object (every test: its class is in its .cpp, whose
# moc output the .cpp includes itself) the file holds nothing, and loading the
# precompiled header for it costs a second where the file itself costs nothing.
# Headers are those the target lists and those beside its sources by the same
# name, as AUTOMOC finds them; should a header be missed, its moc output still
# compiles, only without the precompiled header.
function(canticorama_plain_mocs_file target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(headers "")
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    if(path MATCHES "\\.h$")
      list(APPEND headers ${path})
    elseif(path MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" ".h" beside ${path})
      if(EXISTS ${beside})
        list(APPEND headers ${beside})
      endif()
    endif()
  endforeach()
  foreach(header ${headers})
    file(STRINGS ${header} meta REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
    if(meta)
      return()
    endif()
  endforeach()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
