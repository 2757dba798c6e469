# What lets other builds find an installation: a CMake package, and a pkg-config file.
include(CMakePackageConfigHelpers)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/pcat)
install(EXPORT pcat NAMESPACE pcat:: FILE pcat-config.cmake DESTINATION ${package_directory})
write_basic_package_version_file(pcat-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/pcat-config-version.cmake DESTINATION ${package_directory})

# Relative to the file itself, so that `cmake --install --prefix` and moving the result both work.
file(RELATIVE_PATH include_from_lib ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/pcat.pc.in pcat.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/pcat.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
