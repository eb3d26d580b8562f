# How every target of the project is made.
include(GenerateExportHeader)
include(GNUInstallDirs)


# The warnings, the language level and the visibility of hand-written code. A symbol is hidden unless its library's
# export.h marks it: a host's shared library that links qel statically shows nothing of it, and a shared qel library
# shows only what a host or another qel library calls.
function(qel_set_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion
                         -Wno-missing-field-initializers $<$<BOOL:${QEL_WERROR}>:-Werror>)
endfunction()

# qel_precompile(<target> [<header>...]). A precompiled header holds its checkout's path, which would keep checkouts
# from sharing ccache's results. ccache hashes the .sum file in its place, and still checks every header inside it.
#
# clang records the time of every header in a precompiled header and refuses it once one has changed, even when ccache
# has just handed it out again because its content has not: so it records none. g++ records none, and checks none.
function(qel_precompile target)
  target_precompile_headers(${target} PRIVATE <cmake/precompiled.h> ${ARGN})
  set(pch ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx)
  file(CONFIGURE OUTPUT ${pch}.pch.sum CONTENT ${target})
  set_source_files_properties(${pch}.cxx PROPERTIES COMPILE_OPTIONS
                              "$<$<CXX_COMPILER_ID:Clang>:-Xclang;-fno-pch-timestamp>")
endfunction()

# qel_glob(<variable> [<folder>...]): the sources in and below the folders (default: the current one).
function(qel_glob variable)
  set(patterns ${ARGN})
  if(NOT patterns)
    set(patterns ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  list(TRANSFORM patterns APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# qel_install(<target> [FOLDERS <folder>...] [HEADERS <header>...] [PRIVATE_HEADERS <header>...]): qel::<its name
# without "qel_"> in the package that cmake/install.cmake makes, with the headers of its folders (default: the current
# one) where its sources include them from; with HEADERS, only those, of the current folder. Every function that an
# installed header declares links against a shared qel as against a static one, so the headers that declare what the
# library hides, and that no installed header includes, are its own: named in HEADERS' place by those to install, or
# in PRIVATE_HEADERS, relative to the current folder.
function(qel_install target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;HEADERS;PRIVATE_HEADERS")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  string(REGEX REPLACE "^qel_" "" name ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  # Shared, each finds the others beside it once installed, and its name carries the version within which a host's
  # program may take a newer one, as find_package does (SameMinorVersion). It defines no macro of its own while it
  # builds: on this platform its export macro means the same to it and to those that include its headers.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL SHARED_LIBRARY)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH $ORIGIN DEFINE_SYMBOL "" VERSION ${PROJECT_VERSION}
                                               SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  endif()
  set_property(GLOBAL APPEND PROPERTY QEL_INSTALLED ${target})
  # Beside a host, its headers are system headers to the host, as they are once installed: the host's own warnings do
  # not fire inside them.
  if(NOT PROJECT_IS_TOP_LEVEL)
    set_target_properties(${target} PROPERTIES SYSTEM ON)
  endif()
  if(arg_HEADERS)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE destination)
    install(FILES ${arg_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${destination})
    return()
  endif()
  set(excluded)
  foreach(header IN LISTS arg_PRIVATE_HEADERS)
    string(REPLACE . "\\." header ${header})
    list(APPEND excluded REGEX "/${header}$" EXCLUDE)
  endforeach()
  foreach(folder IN LISTS arg_FOLDERS)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE destination)
    cmake_path(GET destination PARENT_PATH parent)
    install(DIRECTORY ${folder} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${parent} FILES_MATCHING PATTERN *.h
            ${excluded})
  endforeach()
endfunction()

# qel_export_header(<target>): "qel/<folder>/export.h", made in the build folder and installed beside the library's
# headers, with QEL_<NAME>_EXPORT for what a shared library shows. A static one shows nothing, so there it is empty,
# and a host that builds with hidden symbols shows nothing of qel either.
function(qel_export_header target)
  string(REGEX REPLACE "^qel_" "" name ${target})
  string(TOUPPER ${name} name)
  generate_export_header(${target} BASE_NAME qel_${name} EXPORT_MACRO_NAME QEL_${name}_EXPORT
                         EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/export.h)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}>)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE destination)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/export.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${destination})
endfunction()

# qel_add_library(<name> [FOLDERS <folder>...] [HEADERS <header>...] [PRIVATE_HEADERS <header>...] [USES <library>...]):
# the library qel::<name>, installed as qel_install says: static, or shared when BUILD_SHARED_LIBS is on.
function(qel_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;HEADERS;PRIVATE_HEADERS;USES")
  qel_glob(sources ${arg_FOLDERS})
  add_library(qel_${name} ${sources})
  add_library(qel::${name} ALIAS qel_${name})
  qel_set_options(qel_${name})
  qel_export_header(qel_${name})
  # Shared, it shows of the symbols that its options left visible only qel's own: see cmake/exports.map.
  get_target_property(type qel_${name} TYPE)
  if(type STREQUAL SHARED_LIBRARY)
    set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
    target_link_options(qel_${name} PRIVATE LINKER:--version-script=${exports})
    set_property(TARGET qel_${name} APPEND PROPERTY LINK_DEPENDS ${exports})
  endif()
  target_link_libraries(qel_${name} PUBLIC ${arg_USES})
  if(name STREQUAL framework)
    qel_precompile(qel_framework)
  else()
    target_precompile_headers(qel_${name} REUSE_FROM qel_framework)
  endif()
  qel_install(qel_${name} FOLDERS ${arg_FOLDERS} HEADERS ${arg_HEADERS} PRIVATE_HEADERS ${arg_PRIVATE_HEADERS})
endfunction()
