# The test suite: the cores' unit tests and the modules' .phpt files, all run by ctest.
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(calspan_unit date_difference/tests/unit/date_gap_test.cpp)
target_link_libraries(calspan_unit PRIVATE calspan_core GTest::gtest_main)
gtest_discover_tests(calspan_unit TEST_PREFIX "unit.calspan." DISCOVERY_TIMEOUT 30)

add_executable(verbasum_unit
    amount_words/tests/unit/greek_words_test.cpp
    amount_words/tests/unit/amount_words_test.cpp
    amount_words/tests/unit/utf8_text_test.cpp)
target_link_libraries(verbasum_unit PRIVATE verbasum_core GTest::gtest_main)
gtest_discover_tests(verbasum_unit TEST_PREFIX "unit.verbasum." DISCOVERY_TIMEOUT 30)

if(NOT PHP_RUN_TESTS)
  message(FATAL_ERROR "run-tests.php not found beside php-config's PHP")
endif()

# add_phpt_suite(<name> <tests folder> <module targets...>) runs the folder's
# .phpt files through the PHP's own run-tests.php with only these modules loaded.
function(add_phpt_suite name dir)
  set(extensions)
  foreach(module ${ARGN})
    list(APPEND extensions "$<TARGET_FILE:${module}>")
  endforeach()
  add_test(NAME "phpt.${name}"
           COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/run-phpt.sh" "${PHP_PHP_BINARY}" "${PHP_RUN_TESTS}"
                   "${PROJECT_SOURCE_DIR}/${dir}" "${CMAKE_CURRENT_BINARY_DIR}/phpt/${name}" ${extensions})
endfunction()

add_phpt_suite(calspan date_difference/tests calspan)
add_phpt_suite(verbasum amount_words/tests verbasum)

# add_export_check(<module target>): the module's only exported symbol is get_module.
function(add_export_check module)
  add_test(NAME "exports.${module}"
           COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/check-exports.sh" "$<TARGET_FILE:${module}>")
endfunction()
add_export_check(calspan)
add_export_check(verbasum)

# The committed arginfo headers are what gen_stub.php makes of the stubs. The
# generator runs on the distribution's PHP, which has the tokenizer it needs.
find_program(GENSTUB_PHP NAMES php8.2 php NO_CACHE)
if(GENSTUB_PHP)
  add_test(NAME "arginfo.current"
           COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/gen-arginfo.sh" --check "${GENSTUB_PHP}")
endif()
