# The command line's create-mod against the same program's own start and exit: paired process runs. Linux only
# (it starts the program with posix_spawn).
if(UNIX)
  add_executable(command_line_bench ${CMAKE_CURRENT_LIST_DIR}/command_line_bench.cpp)
  target_link_libraries(command_line_bench PRIVATE benchmark::benchmark quaystead_warnings)
  target_compile_definitions(command_line_bench PRIVATE QUAYSTEAD_EXECUTABLE="$<TARGET_FILE:quaystead>")
  add_dependencies(command_line_bench quaystead)
endif()
