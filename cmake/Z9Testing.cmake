# z9_add_qtest(NAME SOURCES ... LIBS ... [ENVIRONMENT VAR=value ...] [TIMEOUT seconds])
# One QtTest executable registered with CTest (600 s unless TIMEOUT says
# otherwise). Every test runs through tests/support/run-isolated, which gives
# it its own temporary XDG_CONFIG_HOME and XDG_RUNTIME_DIR, and under the
# offscreen platform.
#
# CTest's limit bounds the whole process; QtTest's own per-function watchdog
# is set beyond it. Qt 5.15's watchdog can keep the deadline of a function
# that ended long ago when the next one starts before it wakes, which on a
# loaded machine kills a healthy function of a long run.
set(Z9_TEST_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../tests/support/run-isolated)

function(z9_add_qtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${Z9_TEST_RUNNER} $<TARGET_FILE:${name}>)
  math(EXPR function_timeout_ms "(${T_TIMEOUT} + 60) * 1000")
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=${function_timeout_ms};Z9_PROGRAM_DIR=${Z9_PROGRAM_DIR};Z9_SOURCE_DIR=${CMAKE_SOURCE_DIR};${Z9_SANITIZER_ENVIRONMENT};${T_ENVIRONMENT}")
endfunction()

# z9_add_bench(NAME SOURCES ... LIBS ...): a Google Benchmark executable in bench/.
function(z9_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
