// The process monitor's cost: IsProcessRunning looks at the process list once a second on the user-interface
// thread while the window is open.
//
// "Tick": one look. "Idle minute": the CPU time (user and system) of the sixty looks of a minute in which
// nothing starts or ends, on a system with about 400 processes: the benchmark starts sleeping processes of
// its own until the system has that many, and ends them afterwards. Counters: processes (the number while
// it ran), cpu_s_per_idle_minute (the median over the iterations). Goal: at most 0.05 s.

#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "environment/process_monitor.h"

extern char** environ;

namespace {

constexpr int kLooksPerMinute = 60;
constexpr int kProcesses = 400;

int ProcessCount() {
  int processes = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) ++processes;
  }
  return processes;
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Sleeping processes of the benchmark's own, up to `total` processes on the system; ended when it goes.
class SleepingProcesses {
 public:
  explicit SleepingProcesses(int total) {
    char sleep[] = "sleep";
    char seconds[] = "3600";
    char* arguments[] = {sleep, seconds, nullptr};
    for (int missing = total - ProcessCount(); missing > 0; --missing) {
      pid_t child = 0;
      if (posix_spawnp(&child, "sleep", nullptr, nullptr, arguments, environ) != 0) break;
      children_.push_back(child);
    }
  }
  ~SleepingProcesses() {
    for (const pid_t child : children_) kill(child, SIGKILL);
    for (const pid_t child : children_) waitpid(child, nullptr, 0);
  }
  SleepingProcesses(const SleepingProcesses&) = delete;
  SleepingProcesses& operator=(const SleepingProcesses&) = delete;

 private:
  std::vector<pid_t> children_;
};

bool LookForTheGame() {
  return quaystead::environment::IsProcessRunning(quaystead::environment::kGameExecutable);
}

void BM_ProcessMonitorTick(benchmark::State& state) {
  const SleepingProcesses others(kProcesses);
  LookForTheGame();
  for (auto _ : state) benchmark::DoNotOptimize(LookForTheGame());
  state.counters["processes"] = ProcessCount();
}
BENCHMARK(BM_ProcessMonitorTick)->Unit(benchmark::kMicrosecond);

void BM_ProcessMonitorIdleMinute(benchmark::State& state) {
  const SleepingProcesses others(kProcesses);
  // The window has been open a while: the processes running now were there at earlier looks.
  for (int look = 0; look < kLooksPerMinute; ++look) LookForTheGame();
  std::vector<double> minutes;
  for (auto _ : state) {
    const double before = CpuSeconds();
    for (int look = 0; look < kLooksPerMinute; ++look) benchmark::DoNotOptimize(LookForTheGame());
    minutes.push_back(CpuSeconds() - before);
  }
  std::sort(minutes.begin(), minutes.end());
  state.counters["cpu_s_per_idle_minute"] = minutes[minutes.size() / 2];
  state.counters["processes"] = ProcessCount();
}
BENCHMARK(BM_ProcessMonitorIdleMinute)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
