# The library's three settings. They are fixed when it is built; none is read from the environment.

set(PCAT_PASS_PHRASE "quiet river stones" CACHE STRING
  "Sent with every call, and given to the core's version check")
set(PCAT_PROVIDER_HOST_ID "com.orvane.workstation" CACHE STRING
  "Bundle identifier of the one application in which the local data provider is opened")
set(PCAT_PROVIDER_PATH "/Library/Application Support/ORVANE/lib/libpc-ui-dataprovider.dylib"
  CACHE STRING "Absolute path of the local data provider")

# Anything else would have the dynamic loader search for it.
if(NOT IS_ABSOLUTE "${PCAT_PROVIDER_PATH}")
  message(FATAL_ERROR "PCAT_PROVIDER_PATH must be an absolute path")
endif()

# A header rather than -D options, which would put the pass phrase into build logs.
set(settings_header "#pragma once\n")
foreach(setting PCAT_PASS_PHRASE PCAT_PROVIDER_HOST_ID PCAT_PROVIDER_PATH)
  string(APPEND settings_header "#define ${setting} R\"setting(${${setting}})setting\"\n")
endforeach()
file(CONFIGURE OUTPUT settings/pcat_settings.h CONTENT "@settings_header@" @ONLY)

add_library(pcat_settings INTERFACE)
target_include_directories(pcat_settings INTERFACE ${PROJECT_BINARY_DIR}/settings)
