# add_unit_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [QT_MAIN] [RESOURCE_LOCK name])
# One test executable linked against the layer libraries (never their sources again), registered with ctest.
# QT_MAIN gives the executable a main that creates a QApplication first (for widget and GUI tests).
# RESOURCE_LOCK keeps ctest from running these tests beside other tests that take the same lock (tests that
# start and look for processes of one shared name).
function(add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "QT_MAIN" "RESOURCE_LOCK" "SOURCES;LIBS")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} quaystead_test_support GTest::gmock quaystead_warnings)
  if(ARG_QT_MAIN)
    target_link_libraries(${name} PRIVATE quaystead_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(test_properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_RESOURCE_LOCK)
    list(APPEND test_properties RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${test_properties})
endfunction()
