# The cores' tests: their unit tests, and in builds of their own the fuzz targets
# and the threads test. The modules' tests through PHP are in PhpTests.cmake.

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
             COMMAND bash "${PROJECT_SOURCE_DIR}/tests/fuzz/run-fuzz.sh" "$<TARGET_FILE:${name}>"
                     "${PROJECT_SOURCE_DIR}/${dir}/corpus" "${CMAKE_CURRENT_BINARY_DIR}/fuzz/${name}" "${FUZZ_SECONDS}")
  endfunction()
  add_fuzz_target(amount_words_fuzz tests/cores/verbasum/fuzz/amount_words_fuzz.cpp verbasum_core)
  add_fuzz_target(date_gap_fuzz tests/cores/calspan/fuzz/date_gap_fuzz.cpp calspan_core)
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
  set(calspan_platform_tests tests/cores/calspan/unit/date_gap_windows_test.cpp)
else()
  set(calspan_platform_tests tests/cores/calspan/unit/date_gap_posix_test.cpp
      tests/cores/calspan/unit/process_zone_test.cpp)
endif()
add_executable(calspan_unit tests/cores/calspan/unit/date_gap_test.cpp tests/cores/calspan/unit/service_time_test.cpp
    tests/cores/calspan/unit/transitions_test.cpp tests/cores/calspan/unit/workdays_test.cpp
    ${calspan_platform_tests})
target_link_libraries(calspan_unit PRIVATE calspan_core GTest::gtest_main)
gtest_discover_tests(calspan_unit TEST_PREFIX "unit.calspan." DISCOVERY_TIMEOUT 300 DISCOVERY_MODE ${GREEK_DISCOVERY})

add_executable(verbasum_unit
    tests/cores/verbasum/unit/greek_words_test.cpp
    tests/cores/verbasum/unit/amount_words_test.cpp
    tests/cores/verbasum/unit/numbers_test.cpp
    tests/cores/verbasum/unit/decimals_test.cpp
    tests/cores/verbasum/unit/date_words_test.cpp)
target_link_libraries(verbasum_unit PRIVATE verbasum_core GTest::gtest_main)
gtest_discover_tests(verbasum_unit TEST_PREFIX "unit.verbasum." DISCOVERY_TIMEOUT 300 DISCOVERY_MODE ${GREEK_DISCOVERY})

# A Windows build's programs stand alone: they import system DLLs only, none of
# the compiler's own runtime.
if(WIN32 AND CMAKE_CROSSCOMPILING AND CMAKE_OBJDUMP)
  add_test(NAME windows.static
           COMMAND bash -c "for exe; do dlls=$(\"${CMAKE_OBJDUMP}\" -p \"$exe\" | sed -n 's/.*DLL Name: //p'); echo \"$(basename \"$exe\"): \"$dlls; if grep -qiE 'libstdc|libgcc|libwinpthread' <<<\"$dlls\"; then exit 1; fi; done"
                   _ "$<TARGET_FILE:calspan_unit>" "$<TARGET_FILE:verbasum_unit>")
endif()

# The process's zone as the module reads it against the C library, over every
# zone file of the system (tests/cores/calspan/differential/run.sh).
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND EXISTS /usr/share/zoneinfo/Europe/Athens)
  add_executable(zone_files tests/cores/calspan/differential/zone_files.cpp)
  target_link_libraries(zone_files PRIVATE calspan_core)
  foreach(mode files system secure)
    add_test(NAME differential.zone_files.${mode}
             COMMAND bash "${PROJECT_SOURCE_DIR}/tests/cores/calspan/differential/run.sh" ${mode} "$<TARGET_FILE:zone_files>"
                     /usr/share/zoneinfo)
    set_tests_properties(differential.zone_files.${mode} PROPERTIES SKIP_RETURN_CODE 77)
  endforeach()
endif()
