# The modules' tests through a real PHP, the one PHP_CONFIG names. The modules are
# built as PHP users build them, by their config.m4 with phpize (the phpize.*
# tests, which every other test of a module waits for); CMake only finds that
# PHP and runs the tests on what phpize built.

set(PHP_CONFIG "php-config" CACHE STRING "php-config of the PHP to test against")
find_program(PHP_CONFIG_EXECUTABLE NAMES "${PHP_CONFIG}" NO_CACHE)
if(NOT PHP_CONFIG_EXECUTABLE)
  message(FATAL_ERROR "php-config not found (${PHP_CONFIG}): install the PHP's development package, set PHP_CONFIG, or -DGREEK_PHP_TESTS=OFF")
endif()
foreach(query php-binary extension-dir prefix include-dir version)
  execute_process(COMMAND "${PHP_CONFIG_EXECUTABLE}" --${query}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(TOUPPER "${query}" name)
  string(REPLACE "-" "_" name "${name}")
  set(PHP_${name} "${value}")
endforeach()
file(STRINGS "${PHP_INCLUDE_DIR}/main/php_config.h" zts REGEX "^#define ZTS 1")
# Debian keeps PHP's build tools beside the extensions; a PHP built from source
# keeps them under its prefix.
file(GLOB php_build_dirs "${PHP_PREFIX}/lib/php/build" "${PHP_PREFIX}/lib/php/*/build")
find_file(PHP_RUN_TESTS run-tests.php NO_CACHE NO_DEFAULT_PATH PATHS "${PHP_EXTENSION_DIR}/build" ${php_build_dirs})
if(NOT PHP_RUN_TESTS)
  message(FATAL_ERROR "run-tests.php not found beside php-config's PHP")
endif()
message(STATUS "PHP ${PHP_VERSION}${zts}: ${PHP_PHP_BINARY}")

option(GREEK_VALGRIND "Also run the .phpt files under valgrind" OFF)
set(php_build "${CMAKE_CURRENT_BINARY_DIR}/php")
foreach(module calspan verbasum)
  set(so "${php_build}/${module}/modules/${module}.so")
  set(uses_${module})
  set(${module}_so "${so}")
  # phpize, configure, make, make test (the module's .phpt files), make install
  # (staged): the one build of the module.
  add_test(NAME "phpize.${module}"
           COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/phpize.sh" "${PHP_CONFIG_EXECUTABLE}" "${php_build}" "${module}")
  set_tests_properties("phpize.${module}" PROPERTIES FIXTURES_SETUP "${module}.so")
  # The same .phpt files under valgrind (run-tests.php -m).
  if(GREEK_VALGRIND)
    add_test(NAME "valgrind.${module}"
             COMMAND bash "${PROJECT_SOURCE_DIR}/tests/php/run-phpt.sh" "${PHP_PHP_BINARY}" "${PHP_RUN_TESTS}"
                     "${PROJECT_SOURCE_DIR}/${module}/tests" "${CMAKE_CURRENT_BINARY_DIR}/valgrind/${module}" "${so}")
    set_tests_properties("valgrind.${module}" PROPERTIES ENVIRONMENT "PHPT_ARGS=-m" TIMEOUT 1800)
    list(APPEND uses_${module} "valgrind.${module}")
  endif()
  # The module exports get_module and nothing else.
  add_test(NAME "exports.${module}" COMMAND bash "${PROJECT_SOURCE_DIR}/tests/php/check-exports.sh" "${so}")
  # The stub (arginfo and IDE alike) describes exactly the functions the module has.
  add_test(NAME "stubs.${module}" COMMAND "${PHP_PHP_BINARY}" -n -d "extension=${so}"
           "${PROJECT_SOURCE_DIR}/tests/php/check_stubs.php" "${PROJECT_SOURCE_DIR}/${module}/${module}.stub.php" "${module}")
  # The polyfill's functions have the stub's signatures too (a PHP without the module).
  add_test(NAME "stubs.polyfill.${module}" COMMAND "${PHP_PHP_BINARY}" -n "${PROJECT_SOURCE_DIR}/tests/php/check_stubs.php"
           "${PROJECT_SOURCE_DIR}/${module}/${module}.stub.php" "${module}" "${PROJECT_SOURCE_DIR}/polyfill/autoload.php")
  # PIE's steps from the module's composer.json, on the phpize build.
  add_test(NAME "pie.${module}"
           COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/pie_steps.sh" "${PROJECT_SOURCE_DIR}/${module}"
                   "${php_build}/${module}" "${CMAKE_CURRENT_BINARY_DIR}/pie/${module}")
  list(APPEND uses_${module} "exports.${module}" "stubs.${module}" "pie.${module}")
  set_tests_properties(${uses_${module}} PROPERTIES FIXTURES_REQUIRED "${module}.so")
  # pecl package, then pecl install of the tarball with no network.
  add_test(NAME "pecl.${module}"
           COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/pecl.sh" "${PHP_CONFIG_EXECUTABLE}"
                   "${PROJECT_SOURCE_DIR}/${module}" "${CMAKE_CURRENT_BINARY_DIR}/pecl/${module}")
endforeach()

# Loading both modules prints nothing: no start-up warning of any kind.
add_test(NAME load.quiet COMMAND bash -c "out=$(\"$1\" -n -d \"extension=$2\" -d \"extension=$3\" -r '' 2>&1); printf '%s' \"$out\"; test -z \"$out\""
         _ "${PHP_PHP_BINARY}" "${calspan_so}" "${verbasum_so}")
set_tests_properties(load.quiet PROPERTIES FIXTURES_REQUIRED "calspan.so;verbasum.so")

# opcache's file cache shared by runs with other sets of modules (CLI and php-fpm):
# never another module's compiled calls, never a crash.
add_test(NAME opcache.file_cache COMMAND bash "${PROJECT_SOURCE_DIR}/tests/php/opcache/file_cache.sh" "${PHP_CONFIG_EXECUTABLE}"
         "${calspan_so}" "${verbasum_so}" "${CMAKE_CURRENT_BINARY_DIR}/opcache")
set_tests_properties(opcache.file_cache PROPERTIES FIXTURES_REQUIRED "calspan.so;verbasum.so")

# A browser decodes both encodings of the example page to the same Greek.
add_test(NAME browser.encodings COMMAND bash "${PROJECT_SOURCE_DIR}/tests/browser/browser_check.sh"
         "${PHP_PHP_BINARY}" "${verbasum_so}")
set_tests_properties(browser.encodings PROPERTIES FIXTURES_REQUIRED "verbasum.so")

# A thread-safe PHP with its embed library: PHP requests on many threads at once.
if(zts AND EXISTS "${PHP_INCLUDE_DIR}/sapi/embed/php_embed.h")
  add_test(NAME embed.threads
           COMMAND bash "${PROJECT_SOURCE_DIR}/tests/php/embed_threads.sh" "${PHP_CONFIG_EXECUTABLE}"
                   "${CMAKE_CURRENT_BINARY_DIR}/embed" "${calspan_so}" "${verbasum_so}")
  set_tests_properties(embed.threads PROPERTIES FIXTURES_REQUIRED "calspan.so;verbasum.so")
endif()

# The polyfill: both modules' .phpt files against it (a PHP without the modules),
# and the differential run of seeded calls through the modules and through it.
add_test(NAME polyfill.phpt COMMAND bash "${PROJECT_SOURCE_DIR}/tests/polyfill/phpt.sh" "${PHP_PHP_BINARY}"
         "${PHP_RUN_TESTS}" "${CMAKE_CURRENT_BINARY_DIR}/polyfill/phpt")
add_test(NAME polyfill.phpt_no_ini_set COMMAND bash "${PROJECT_SOURCE_DIR}/tests/polyfill/phpt.sh" "${PHP_PHP_BINARY}"
         "${PHP_RUN_TESTS}" "${CMAKE_CURRENT_BINARY_DIR}/polyfill/phpt-no-ini-set" --no-ini-set)
add_test(NAME polyfill.differential COMMAND bash "${PROJECT_SOURCE_DIR}/tests/polyfill/differential.sh" "${PHP_PHP_BINARY}"
         "${calspan_so}" "${verbasum_so}" "${CMAKE_CURRENT_BINARY_DIR}/polyfill/differential")
set_tests_properties(polyfill.differential PROPERTIES FIXTURES_REQUIRED "calspan.so;verbasum.so")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  add_test(NAME polyfill.php83 COMMAND bash "${PROJECT_SOURCE_DIR}/tests/polyfill/php83.sh" "${PHP_RUN_TESTS}"
           "${CMAKE_CURRENT_BINARY_DIR}/polyfill/php83")
endif()

# The template packages in real renders: Twig 3, and a Laravel 12 application
# found by its own package discovery, each with the modules and with the
# polyfill alone, then under PHPStan; each skips (77), naming the package, where
# the Composer registry does not serve it.
add_test(NAME templates.twig COMMAND bash "${PROJECT_SOURCE_DIR}/tests/templates/twig.sh" "${PHP_PHP_BINARY}"
         "${calspan_so}" "${verbasum_so}" "${CMAKE_CURRENT_BINARY_DIR}/templates/twig")
add_test(NAME templates.laravel12 COMMAND bash "${PROJECT_SOURCE_DIR}/tests/templates/laravel.sh" "${PHP_PHP_BINARY}"
         "${calspan_so}" "${verbasum_so}" "${CMAKE_CURRENT_BINARY_DIR}/templates/laravel12" 12)
set_tests_properties(templates.twig templates.laravel12 PROPERTIES FIXTURES_REQUIRED "calspan.so;verbasum.so" SKIP_RETURN_CODE 77)

# The polyfill under PHPStan at its highest level; the published trees under
# Composer (validate --strict, the polyfill from a path and from a tagged
# repository); PIE itself. Each skips (77), naming the package, where the Composer
# registry does not serve the tool it needs.
add_test(NAME polyfill.phpstan COMMAND bash "${PROJECT_SOURCE_DIR}/tests/polyfill/phpstan.sh"
         "${CMAKE_CURRENT_BINARY_DIR}/polyfill/phpstan")
add_test(NAME packaging.composer COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/composer_checks.sh"
         "${CMAKE_CURRENT_BINARY_DIR}/composer")
add_test(NAME packaging.pie COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/pie.sh")
set_tests_properties(polyfill.phpstan packaging.composer packaging.pie PROPERTIES SKIP_RETURN_CODE 77)

# The generated bad-input .phpt files are what their generator writes now.
add_test(NAME phpt.generated COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/make-bad-input-phpt.sh" --check "${php_build}")
set_tests_properties(phpt.generated PROPERTIES FIXTURES_REQUIRED "calspan.so;verbasum.so")

# The word tables fit the bound of constant-expression steps config.w32 gives
# MSVC (/constexpr:steps), counted by clang, whose steps are of the same kind.
find_program(CLANGXX clang++ NO_CACHE)
if(CLANGXX)
  add_test(NAME packaging.constexpr_steps
           COMMAND bash -c "steps=$(sed -n 's|.*/constexpr:steps\\([0-9]*\\).*|\\1|p' \"$2/config.w32\") &&
                            echo \"config.w32: $steps steps\" && \"$1\" -std=c++17 -fsyntax-only -fconstexpr-steps=$steps -I\"$2\" -I\"$3\" \"$2/amount_words.cpp\""
                   _ "${CLANGXX}" "${PROJECT_SOURCE_DIR}/verbasum" "${PROJECT_SOURCE_DIR}/common")
endif()

# config.w32, which no machine here builds, names the sources config.m4 names.
add_test(NAME packaging.sources COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/source_lists.sh")
# The published trees (scripts/publish.sh): no link, nothing outside, and their
# workflows, at their real paths, valid; this repository's publishing workflow too.
add_test(NAME packaging.workflow
         COMMAND bash -c "bash \"$1/scripts/publish.sh\" \"$2\" && bash \"$1/tests/packaging/workflow.sh\" \"$2/calspan\" \"$2/verbasum\" \"$1\""
                 _ "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}/published")

# The committed arginfo headers are what gen_stub.php makes of the stubs. The
# generator runs on the distribution's PHP, which has the tokenizer it needs.
find_program(GENSTUB_PHP NAMES php NO_CACHE PATHS /usr/bin NO_DEFAULT_PATH)
if(GENSTUB_PHP)
  add_test(NAME "arginfo.current"
           COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/gen-arginfo.sh" --check "${GENSTUB_PHP}")
  # docs/reference.md and the polyfill's docblocks are what the stubs make.
  add_test(NAME "reference.current" COMMAND "${GENSTUB_PHP}" "${PROJECT_SOURCE_DIR}/scripts/gen-reference.php" --check)
endif()
