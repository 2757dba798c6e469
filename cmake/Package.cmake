# What lets other builds find an installation: a CMake package, and pkg-config files.
include(CMakePackageConfigHelpers)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/pcat)
install(EXPORT pcat NAMESPACE pcat:: FILE pcat-config.cmake DESTINATION ${package_directory})
write_basic_package_version_file(pcat-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/pcat-config-version.cmake DESTINATION ${package_directory})

# Relative to the file itself, so that `cmake --install --prefix` and moving the result both work.
file(RELATIVE_PATH prefix_from_pc ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" prefix_from_pc ${prefix_from_pc})
file(RELATIVE_PATH lib_from_prefix ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH include_from_prefix ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})

# pcat-corefoundation stands for pcat::corefoundation, which only an application that states its
# own identifier links.
set(pkgconfig_packages pcat)
if(TARGET corefoundation)
  list(APPEND pkgconfig_packages pcat-corefoundation)
endif()
foreach(package IN LISTS pkgconfig_packages)
  configure_file(cmake/${package}.pc.in ${package}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${package}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
