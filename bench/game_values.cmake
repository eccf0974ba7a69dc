# The installed game's values read from a synthetic 280 MB assets.xml against only restoring its bytes. Linux
# only (it reads and resets its peak memory through /proc/self).
if(UNIX)
  add_executable(game_values_bench ${CMAKE_CURRENT_LIST_DIR}/game_values_bench.cpp)
  target_link_libraries(game_values_bench PRIVATE gamevalues modgen benchmark::benchmark quaystead_warnings)
  target_compile_definitions(game_values_bench PRIVATE QUAYSTEAD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
