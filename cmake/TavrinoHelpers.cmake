# Settings every target of ours shares: warnings are errors (Qt's and the test frameworks'
# headers come in as system headers and are not held to it), and no contraction of
# multiply-adds, so that a machine with FMA computes the same sun positions and pixels to the
# last bit as one without.
function(tavrino_target_defaults target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX /fp:precise)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CONTEXTLESS_CONNECT)
endfunction()

# One static library per source folder.
function(tavrino_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tavrino_target_defaults(${name})
endfunction()

# One test program per unit: tavrino_test(name source libs...). Widget tests need no display.
function(tavrino_test name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  tavrino_target_defaults(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

function(tavrino_bench name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark)
  tavrino_target_defaults(${name})
endfunction()

# A test that needs a QApplication (widgets, dialogs, event loops).
function(tavrino_widget_test name source)
  add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest)
  tavrino_target_defaults(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
