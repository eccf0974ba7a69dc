# Start-up cost of the editor against a bare Qt Widgets window painting the editor's background picture, and
# against that window holding the editor's controls made with the toolkit alone:
# paired process starts, time to the window shown and peak resident memory. Linux only (it starts the programs with posix_spawn and reads the
# children's resource use).
if(UNIX)
  add_executable(bare_window bare_window.cpp)
  target_link_libraries(bare_window PRIVATE Qt6::Widgets quaystead_warnings)
  qt_add_resources(bare_window bare_window_background PREFIX "/backgrounds"
                   BASE ${PROJECT_SOURCE_DIR}/resources/backgrounds FILES ${PROJECT_SOURCE_DIR}/resources/backgrounds/main.jpg)

  # The bare window holding the editor's controls, made with the toolkit alone from the list the editor writes.
  add_executable(controls_window controls_window.cpp)
  target_link_libraries(controls_window PRIVATE Qt6::Widgets quaystead_warnings)
  qt_add_resources(controls_window controls_window_background PREFIX "/backgrounds"
                   BASE ${PROJECT_SOURCE_DIR}/resources/backgrounds FILES ${PROJECT_SOURCE_DIR}/resources/backgrounds/main.jpg)
  qt_add_resources(controls_window controls_window_fonts PREFIX "/fonts" BASE ${PROJECT_SOURCE_DIR}/resources/fonts
                   FILES ${PROJECT_SOURCE_DIR}/resources/fonts/Heuristica-Regular.otf
                         ${PROJECT_SOURCE_DIR}/resources/fonts/Heuristica-Bold.otf)

  add_executable(startup_bench startup_bench.cpp)
  target_link_libraries(startup_bench PRIVATE modgen benchmark::benchmark quaystead_warnings)
  target_compile_definitions(startup_bench PRIVATE QUAYSTEAD_EXECUTABLE="$<TARGET_FILE:quaystead>"
                                                   BARE_WINDOW_EXECUTABLE="$<TARGET_FILE:bare_window>"
                                                   CONTROLS_WINDOW_EXECUTABLE="$<TARGET_FILE:controls_window>")
  add_dependencies(startup_bench quaystead bare_window controls_window)
endif()
