include(GoogleTest)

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

# One test program per unit, named after its file:
#   tavrino_test(stem LIBS lib... [WIDGETS] [ONE_PROCESS_PER_CASE] [SLOW])
# in tests/<folder>/ builds <stem>_test.cpp as the test <folder>_<stem>_test. The test kit of
# tests/support/ is always at hand. WIDGETS: the program makes a QApplication before the cases
# run (widgets, dialogs, event loops). ONE_PROCESS_PER_CASE: every case is a test of its own in a
# process of its own, found by asking the program for its cases, so that a new case can never be
# left out. Widget tests need no display. Every test of the folder carries the folder's name as a
# CTest label (ctest --preset tests -L sky); SLOW adds the label "slow" to a test that takes
# seconds, which the quick preset leaves out.
function(tavrino_test stem)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;ONE_PROCESS_PER_CASE;SLOW" "" "LIBS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tavrino_test(${stem}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(name ${folder}_${stem}_test)
  add_executable(${name} ${stem}_test.cpp)
  target_link_libraries(${name} PRIVATE ${arg_LIBS} tavrino_test_support GTest::gtest)
  if(arg_WIDGETS)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  tavrino_target_defaults(${name})
  if(arg_ONE_PROCESS_PER_CASE)
    # Asked when ctest runs rather than after every build; listing the cases shows no window.
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  # The folder's label reaches every test of the folder, those added by hand too.
  set_property(DIRECTORY PROPERTY LABELS ${folder})
  if(arg_SLOW)
    set_property(TEST ${name} APPEND PROPERTY LABELS slow)
  endif()
endfunction()

function(tavrino_bench name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark)
  tavrino_target_defaults(${name})
endfunction()

# A libFuzzer target: tavrino_fuzzer(name source libs...). Reads one input per call and aborts on
# a broken promise; tools/fuzz.sh builds them with clang and runs each on its seeds.
function(tavrino_fuzzer name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  tavrino_target_defaults(${name})
endfunction()
