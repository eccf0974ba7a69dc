# Start-up cost of the editor against a bare Qt Widgets window painting the editor's background picture:
# paired process starts, time to the window shown and peak resident memory. Linux only (it starts the programs with posix_spawn and reads the
# children's resource use).
if(UNIX)
  add_executable(bare_window bare_window.cpp)
  target_link_libraries(bare_window PRIVATE Qt6::Widgets quaystead_warnings)
  qt_add_resources(bare_window bare_window_background PREFIX "/backgrounds"
                   BASE ${PROJECT_SOURCE_DIR}/resources/backgrounds FILES ${PROJECT_SOURCE_DIR}/resources/backgrounds/main.jpg)

  add_executable(startup_bench startup_bench.cpp)
  target_link_libraries(startup_bench PRIVATE modgen benchmark::benchmark quaystead_warnings)
  target_compile_definitions(startup_bench PRIVATE QUAYSTEAD_EXECUTABLE="$<TARGET_FILE:quaystead>"
                                                   BARE_WINDOW_EXECUTABLE="$<TARGET_FILE:bare_window>")
  add_dependencies(startup_bench quaystead bare_window)
endif()
