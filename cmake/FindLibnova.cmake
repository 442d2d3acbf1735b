# Finds libnova (Debian's libnova-dev ships no pkg-config file) and gives the imported target
# Libnova::Libnova.
#   Libnova_FOUND, LIBNOVA_INCLUDE_DIR, LIBNOVA_LIBRARY
find_path(LIBNOVA_INCLUDE_DIR libnova/libnova.h)
find_library(LIBNOVA_LIBRARY nova)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Libnova REQUIRED_VARS LIBNOVA_LIBRARY LIBNOVA_INCLUDE_DIR)

if(Libnova_FOUND AND NOT TARGET Libnova::Libnova)
  add_library(Libnova::Libnova UNKNOWN IMPORTED)
  set_target_properties(Libnova::Libnova PROPERTIES
                        IMPORTED_LOCATION "${LIBNOVA_LIBRARY}"
                        INTERFACE_INCLUDE_DIRECTORIES "${LIBNOVA_INCLUDE_DIR}")
endif()
mark_as_advanced(LIBNOVA_INCLUDE_DIR LIBNOVA_LIBRARY)
