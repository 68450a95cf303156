# cpp-httplib as Debian ships it: a shared library whose header must be compiled with the options
# the library was built with (TLS, zlib, brotli support change its classes). They are read from the
# package's pkg-config file, so pkg-config itself is not needed. Gives the target httplib::httplib.
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
find_library(HTTPLIB_LIBRARY cpp-httplib REQUIRED)
find_package(Threads REQUIRED)

get_filename_component(httplib_libdir "${HTTPLIB_LIBRARY}" DIRECTORY)
set(httplib_definitions "")
if(EXISTS "${httplib_libdir}/pkgconfig/cpp-httplib.pc")
  file(STRINGS "${httplib_libdir}/pkgconfig/cpp-httplib.pc" httplib_cflags REGEX "^Cflags:")
  string(REGEX MATCHALL "-DCPPHTTPLIB_[A-Z_]+" httplib_flags "${httplib_cflags}")
  foreach(flag IN LISTS httplib_flags)
    string(SUBSTRING "${flag}" 2 -1 definition)
    list(APPEND httplib_definitions "${definition}")
  endforeach()
endif()

add_library(httplib::httplib INTERFACE IMPORTED)
set_target_properties(httplib::httplib PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${HTTPLIB_INCLUDE_DIR}"
  INTERFACE_COMPILE_DEFINITIONS "${httplib_definitions}"
  INTERFACE_LINK_LIBRARIES "${HTTPLIB_LIBRARY};Threads::Threads")
