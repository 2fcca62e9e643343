# The test suite: the cores' unit tests and the modules' .phpt files, all run by
# ctest; and, in builds of their own, the fuzz targets and the threads test.

if(GREEK_FUZZ)
  # add_fuzz_target(<name> <source> <core>) builds a libFuzzer binary and a
  # bounded run of it over its seed corpus (FUZZ_SECONDS, default 45).
  set(FUZZ_SECONDS 45 CACHE STRING "Length of each fuzz target's run in the tests")
  function(add_fuzz_target name source core)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${core})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    get_filename_component(dir "${source}" DIRECTORY)
    add_test(NAME "fuzz.${name}"
             COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/run-fuzz.sh" "$<TARGET_FILE:${name}>"
                     "${PROJECT_SOURCE_DIR}/${dir}/corpus" "${CMAKE_CURRENT_BINARY_DIR}/fuzz/${name}" "${FUZZ_SECONDS}")
  endfunction()
  add_fuzz_target(amount_words_fuzz verbasum/tests/fuzz/amount_words_fuzz.cpp verbasum_core)
  add_fuzz_target(date_gap_fuzz calspan/tests/fuzz/date_gap_fuzz.cpp calspan_core)
endif()

if(GREEK_CONCURRENCY)
  find_package(Threads REQUIRED)
  add_executable(cores_threads tests/concurrency/cores_threads.cpp)
  target_link_libraries(cores_threads PRIVATE calspan_core verbasum_core Threads::Threads)
  # ThreadSanitizer cannot map its shadow memory under some kernels' address
  # randomisation; running without it keeps the test about the code.
  find_program(SETARCH setarch NO_CACHE)
  if(SETARCH)
    add_test(NAME concurrency.cores COMMAND "${SETARCH}" "${CMAKE_SYSTEM_PROCESSOR}" -R "$<TARGET_FILE:cores_threads>")
  else()
    add_test(NAME concurrency.cores COMMAND cores_threads)
  endif()
endif()

if(NOT GREEK_BUILD_TESTS)
  return()
endif()

# GoogleTest: the installed one, or (for a cross build) built here from the
# sources Debian ships in googletest.
set(GREEK_GTEST_SOURCE "" CACHE PATH "GoogleTest sources to build instead of the installed GoogleTest")
if(GREEK_GTEST_SOURCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory("${GREEK_GTEST_SOURCE}/googletest" googletest EXCLUDE_FROM_ALL)  # defines GTest::gtest_main
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
# Under an emulator the programs are listed when the tests run, not at build time.
set(GREEK_DISCOVERY POST_BUILD)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(GREEK_DISCOVERY PRE_TEST)
endif()

# Tests of the C library's zone names and of POSIX calls stay out of the Windows
# build; the Windows runtime's own zone forms are tested there instead.
if(WIN32)
  set(calspan_platform_tests calspan/tests/unit/date_gap_windows_test.cpp)
else()
  set(calspan_platform_tests calspan/tests/unit/date_gap_posix_test.cpp)
endif()
add_executable(calspan_unit calspan/tests/unit/date_gap_test.cpp ${calspan_platform_tests})
target_link_libraries(calspan_unit PRIVATE calspan_core GTest::gtest_main)
gtest_discover_tests(calspan_unit TEST_PREFIX "unit.calspan." DISCOVERY_TIMEOUT 300 DISCOVERY_MODE ${GREEK_DISCOVERY})

add_executable(verbasum_unit
    verbasum/tests/unit/greek_words_test.cpp
    verbasum/tests/unit/amount_words_test.cpp
    verbasum/tests/unit/utf8_text_test.cpp)
target_link_libraries(verbasum_unit PRIVATE verbasum_core GTest::gtest_main)
gtest_discover_tests(verbasum_unit TEST_PREFIX "unit.verbasum." DISCOVERY_TIMEOUT 300 DISCOVERY_MODE ${GREEK_DISCOVERY})

# A Windows build's programs stand alone: they import system DLLs only, none of
# the compiler's own runtime.
if(WIN32 AND CMAKE_CROSSCOMPILING AND CMAKE_OBJDUMP)
  add_test(NAME windows.static
           COMMAND bash -c "for exe; do dlls=$(\"${CMAKE_OBJDUMP}\" -p \"$exe\" | sed -n 's/.*DLL Name: //p'); echo \"$(basename \"$exe\"): \"$dlls; if grep -qiE 'libstdc|libgcc|libwinpthread' <<<\"$dlls\"; then exit 1; fi; done"
                   _ "$<TARGET_FILE:calspan_unit>" "$<TARGET_FILE:verbasum_unit>")
endif()

if(NOT GREEK_BUILD_MODULES)
  return()
endif()

if(NOT PHP_RUN_TESTS)
  message(FATAL_ERROR "run-tests.php not found beside php-config's PHP")
endif()

# add_phpt_suite(<name> <tests folder> <module targets...>) runs the folder's
# .phpt files through the PHP's own run-tests.php with only these modules loaded;
# with GREEK_VALGRIND, once more under valgrind (run-tests.php -m).
option(GREEK_VALGRIND "Also run the .phpt files under valgrind" OFF)
function(add_phpt_suite name dir)
  set(extensions)
  foreach(module ${ARGN})
    list(APPEND extensions "$<TARGET_FILE:${module}>")
  endforeach()
  set(run bash "${PROJECT_SOURCE_DIR}/scripts/run-phpt.sh" "${PHP_PHP_BINARY}" "${PHP_RUN_TESTS}"
          "${PROJECT_SOURCE_DIR}/${dir}")
  add_test(NAME "phpt.${name}" COMMAND ${run} "${CMAKE_CURRENT_BINARY_DIR}/phpt/${name}" ${extensions})
  if(GREEK_VALGRIND)
    add_test(NAME "valgrind.${name}" COMMAND ${run} "${CMAKE_CURRENT_BINARY_DIR}/valgrind/${name}" ${extensions})
    set_tests_properties("valgrind.${name}" PROPERTIES ENVIRONMENT "PHPT_ARGS=-m" TIMEOUT 1800)
  endif()
endfunction()

add_phpt_suite(calspan calspan/tests calspan)
add_phpt_suite(verbasum verbasum/tests verbasum)

# Loading both modules prints nothing: no start-up warning of any kind.
add_test(NAME load.quiet COMMAND bash -c "out=$(\"$1\" -n -d \"extension=$2\" -d \"extension=$3\" -r '' 2>&1); printf '%s' \"$out\"; test -z \"$out\""
         _ "${PHP_PHP_BINARY}" "$<TARGET_FILE:calspan>" "$<TARGET_FILE:verbasum>")

# add_export_check(<module target>): the module's only exported symbol is get_module.
function(add_export_check module)
  add_test(NAME "exports.${module}"
           COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/check-exports.sh" "$<TARGET_FILE:${module}>")
endfunction()
add_export_check(calspan)
add_export_check(verbasum)

# A thread-safe PHP with its embed library: PHP requests on many threads at once.
if(PHP_ZTS)
  find_library(PHP_EMBED_LIBRARY php NO_CACHE NO_DEFAULT_PATH PATHS "${PHP_PREFIX}/lib/php" "${PHP_PREFIX}/lib")
  if(PHP_EMBED_LIBRARY AND EXISTS "${PHP_INCLUDE_DIR}/sapi/embed/php_embed.h")
    find_package(Threads REQUIRED)
    add_executable(embed_threads tests/embed/threads_host.cpp)
    target_include_directories(embed_threads SYSTEM PRIVATE ${PHP_INCLUDE_DIRS})
    target_link_libraries(embed_threads PRIVATE "${PHP_EMBED_LIBRARY}" Threads::Threads)
    set_target_properties(embed_threads PROPERTIES BUILD_RPATH "${PHP_PREFIX}/lib/php;${PHP_PREFIX}/lib")
    file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/embed/php.ini"
         CONTENT "extension=$<TARGET_FILE:calspan>\nextension=$<TARGET_FILE:verbasum>\n")
    add_test(NAME embed.threads COMMAND embed_threads)
    set_tests_properties(embed.threads PROPERTIES
        ENVIRONMENT "PHPRC=${CMAKE_CURRENT_BINARY_DIR}/embed;TZ=Europe/Athens;USE_ZEND_ALLOC=1"
        FAIL_REGULAR_EXPRESSION "memory leaks detected|Leaked|Assertion|Warning|Fatal|Deprecated")
  endif()
endif()

# The IDE stubs describe exactly the functions the modules have.
add_test(NAME stubs.calspan COMMAND "${PHP_PHP_BINARY}" -n -d "extension=$<TARGET_FILE:calspan>"
         "${PROJECT_SOURCE_DIR}/tests/stubs/check_stubs.php" "${PROJECT_SOURCE_DIR}/stubs/calSpan.php" calSpan)
add_test(NAME stubs.verbasum COMMAND "${PHP_PHP_BINARY}" -n -d "extension=$<TARGET_FILE:verbasum>"
         "${PROJECT_SOURCE_DIR}/tests/stubs/check_stubs.php" "${PROJECT_SOURCE_DIR}/stubs/verbaSum.php" verbaSum)

# The PHP way: each module folder builds on its own with phpize against this PHP,
# passes make test and make install; so do PIE's steps from its composer.json and
# pecl install of its tarball; the three source lists agree.
foreach(module calspan verbasum)
  if(module STREQUAL calspan)
    set(dir calspan)
  else()
    set(dir verbasum)
  endif()
  add_test(NAME "phpize.${module}"
           COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/phpize.sh" "${PHP_CONFIG_EXECUTABLE}"
                   "${PROJECT_SOURCE_DIR}/${dir}" "${CMAKE_CURRENT_BINARY_DIR}/phpize/${module}" "--enable-${module}")
  add_test(NAME "pie.${module}"
           COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/pie_steps.sh" "${PHP_CONFIG_EXECUTABLE}"
                   "${PROJECT_SOURCE_DIR}/${dir}" "${CMAKE_CURRENT_BINARY_DIR}/pie/${module}")
  add_test(NAME "pecl.${module}"
           COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/pecl.sh" "${PHP_CONFIG_EXECUTABLE}"
                   "${PROJECT_SOURCE_DIR}/${dir}" "${CMAKE_CURRENT_BINARY_DIR}/pecl/${module}")
endforeach()
add_test(NAME install.cmake COMMAND bash "${PROJECT_SOURCE_DIR}/tests/install/cmake_install.sh"
         "${CMAKE_CURRENT_BINARY_DIR}" "${PHP_CONFIG_EXECUTABLE}")
add_test(NAME packaging.sources COMMAND bash "${PROJECT_SOURCE_DIR}/tests/packaging/source_lists.sh")

# A browser decodes both encodings of the example page to the same Greek.
add_test(NAME browser.encodings COMMAND bash "${PROJECT_SOURCE_DIR}/tests/browser/browser_check.sh"
         "${PHP_PHP_BINARY}" "$<TARGET_FILE:verbasum>")

# The committed arginfo headers are what gen_stub.php makes of the stubs. The
# generator runs on the distribution's PHP, which has the tokenizer it needs.
find_program(GENSTUB_PHP NAMES php8.2 php NO_CACHE)
if(GENSTUB_PHP)
  add_test(NAME "arginfo.current"
           COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/gen-arginfo.sh" --check "${GENSTUB_PHP}")
endif()
