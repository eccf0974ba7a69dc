add_executable(modgen_bench ${CMAKE_CURRENT_LIST_DIR}/modgen_bench.cpp)
target_link_libraries(modgen_bench PRIVATE modgen platform quaystead_test_support benchmark::benchmark quaystead_warnings)
target_compile_definitions(modgen_bench PRIVATE QUAYSTEAD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
