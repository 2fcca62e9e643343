# Finding the PHP to build against, and building a PHP extension module from a
# binding source and a PHP-free core library.
#
# Linux: PHP is found through php-config; PHP_CONFIG names another one (for
# example a thread-safe debug PHP). NTS or ZTS follows that PHP.
# Windows: PHP_DEVPACK names the unpacked development pack of a thread-safe PHP
# (the folder holding include\ and lib\), built with MSVC.

if(WIN32)
  set(PHP_DEVPACK "" CACHE PATH "Unpacked PHP development pack (thread-safe), holding include and lib")
  if(NOT PHP_DEVPACK)
    message(FATAL_ERROR "Set PHP_DEVPACK to the unpacked PHP development pack")
  endif()
  set(PHP_INCLUDE_DIR "${PHP_DEVPACK}/include")
  file(GLOB PHP_IMPORT_LIBRARY "${PHP_DEVPACK}/lib/php[0-9]ts.lib")
  set(PHP_ZTS ON)
  set(PHP_DEBUG OFF)
else()
  set(PHP_CONFIG "php-config" CACHE STRING "php-config of the PHP to build against")
  find_program(PHP_CONFIG_EXECUTABLE NAMES "${PHP_CONFIG}" NO_CACHE)
  if(NOT PHP_CONFIG_EXECUTABLE)
    message(FATAL_ERROR "php-config not found (${PHP_CONFIG}); install php8.2-dev or set PHP_CONFIG")
  endif()
  foreach(query include-dir extension-dir php-binary version prefix)
    execute_process(COMMAND "${PHP_CONFIG_EXECUTABLE}" --${query}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(TOUPPER "${query}" name)
    string(REPLACE "-" "_" name "${name}")
    set(PHP_${name} "${value}")
  endforeach()
  file(STRINGS "${PHP_INCLUDE_DIR}/main/php_config.h" zts REGEX "^#define ZTS 1")
  file(STRINGS "${PHP_INCLUDE_DIR}/main/php_config.h" debug REGEX "^#define ZEND_DEBUG 1")
  set(PHP_ZTS OFF)
  set(PHP_DEBUG OFF)
  if(zts)
    set(PHP_ZTS ON)
  endif()
  if(debug)
    set(PHP_DEBUG ON)
  endif()
  # Debian keeps PHP's build tools beside the extensions; a PHP built from source
  # keeps them under its prefix.
  file(GLOB php_build_dirs "${PHP_PREFIX}/lib/php/build" "${PHP_PREFIX}/lib/php/*/build")
  find_file(PHP_RUN_TESTS run-tests.php NO_CACHE NO_DEFAULT_PATH
            PATHS "${PHP_EXTENSION_DIR}/build" ${php_build_dirs})
  message(STATUS "PHP ${PHP_VERSION} (ZTS ${PHP_ZTS}, debug ${PHP_DEBUG}): ${PHP_PHP_BINARY}")
endif()

set(PHP_INCLUDE_DIRS
    "${PHP_INCLUDE_DIR}" "${PHP_INCLUDE_DIR}/main" "${PHP_INCLUDE_DIR}/Zend"
    "${PHP_INCLUDE_DIR}/TSRM" "${PHP_INCLUDE_DIR}/ext")

# add_php_extension(<target> MODULE <name> SOURCES <binding sources> CORE <core library>)
# builds <target> as a loadable module exporting get_module only.
function(add_php_extension target)
  cmake_parse_arguments(EXT "" "MODULE;OUTPUT_NAME" "SOURCES;CORE" ${ARGN})
  add_library(${target} MODULE ${EXT_SOURCES})
  string(TOUPPER "${EXT_MODULE}" upper)
  target_include_directories(${target} SYSTEM PRIVATE ${PHP_INCLUDE_DIRS})
  target_link_libraries(${target} PRIVATE ${EXT_CORE})
  target_compile_definitions(${target} PRIVATE COMPILE_DL_${upper})
  set_target_properties(${target} PROPERTIES
      PREFIX "" OUTPUT_NAME "${EXT_OUTPUT_NAME}"
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(PHP_ZTS)
    target_compile_definitions(${target} PRIVATE ZEND_ENABLE_STATIC_TSRMLS_CACHE=1)
  endif()
  if(WIN32)
    target_compile_definitions(${target} PRIVATE ZEND_WIN32 PHP_WIN32 WIN32 _WINDOWS ZTS=1 ZEND_DEBUG=0)
    target_link_libraries(${target} PRIVATE "${PHP_IMPORT_LIBRARY}")
  else()
    # The interpreter provides the engine's symbols when it loads the module.
    target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
  endif()
endfunction()
