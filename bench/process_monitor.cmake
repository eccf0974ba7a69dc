# One tick of the process monitor: a full scan of the process list for the game's executable. Linux only (it
# counts the processes in /proc).
if(UNIX)
  add_executable(process_monitor_bench process_monitor_bench.cpp)
  target_link_libraries(process_monitor_bench PRIVATE environment benchmark::benchmark quaystead_warnings)
endif()
