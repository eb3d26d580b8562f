# `cmake --install`: the headers, the libraries and a package that `find_package(qel)` finds, with qel::game and, when
# it was built, qel::standin.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qel)
get_property(installed GLOBAL PROPERTY QEL_INSTALLED)
install(TARGETS ${installed} EXPORT qelTargets)
install(EXPORT qelTargets NAMESPACE qel:: DESTINATION ${package_dir})

configure_package_config_file(cmake/qelConfig.cmake.in qelConfig.cmake INSTALL_DESTINATION ${package_dir}
                              PATH_VARS CMAKE_INSTALL_DATADIR)
write_basic_package_version_file(qelConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qelConfig.cmake ${PROJECT_BINARY_DIR}/qelConfigVersion.cmake
              ${PROJECT_BINARY_DIR}/qelProtobuf.cmake DESTINATION ${package_dir})
