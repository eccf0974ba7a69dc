// One tick of the process monitor: IsProcessRunning scans every process of the system once a second on the
// user-interface thread, so its cost is what a tick takes from the window. Counter: processes, the number of
// processes in the list while the benchmark ran (the cost grows with it).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "environment/process_monitor.h"
#include "platform/platform.h"

namespace {

void BM_ProcessMonitorTick(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        quaystead::environment::IsProcessRunning(quaystead::environment::kGameExecutable));
  }
  int processes = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) ++processes;
  }
  state.counters["processes"] = processes;
}
BENCHMARK(BM_ProcessMonitorTick)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
