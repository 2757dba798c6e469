# How every target of the project is compiled, and what a shared library of ours looks like.

set(CMAKE_C_STANDARD 11)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wmissing-declarations)
if(PCAT_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
if(PCAT_SANITIZE)
  add_compile_options(-fsanitize=${PCAT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PCAT_SANITIZE})
endif()

# pcat_add_shared_library(<name> INCLUDE <public headers> [EXPORTS <version script>] SOURCES ...)
function(pcat_add_shared_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "INCLUDE;EXPORTS" "SOURCES")
  add_library(${name} SHARED ${arg_SOURCES})
  add_library(pcat::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/${arg_INCLUDE}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} INSTALL_RPATH $ORIGIN)

  if(NOT APPLE)
    # Worker threads may be inside the library when the application calls dlclose().
    target_link_options(${name} PRIVATE LINKER:-z,nodelete)
    if(arg_EXPORTS)
      set(script ${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXPORTS})
      target_link_options(${name} PRIVATE LINKER:--version-script=${script})
      set_target_properties(${name} PROPERTIES LINK_DEPENDS ${script})
    endif()
  endif()

  install(TARGETS ${name} EXPORT pcat)
  install(DIRECTORY ${arg_INCLUDE}/ TYPE INCLUDE)
endfunction()
