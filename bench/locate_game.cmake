# LocateGame with a valid record against its floor, and the store search of a HOME with three Steam libraries.
# Linux only (HOME and the registry file).
if(UNIX)
  add_executable(locate_game_bench locate_game_bench.cpp)
  target_link_libraries(locate_game_bench PRIVATE environment benchmark::benchmark quaystead_warnings)
endif()
