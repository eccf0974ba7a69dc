// The running processes on Linux, read from /proc.

#include "platform/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quaystead::platform {

namespace {

// Up to the first `limit` bytes of a file of /proc; nothing when it cannot be read (the process has ended).
std::optional<std::string> ReadProcFile(const char* path, size_t limit) {
  const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::string content(limit, '\0');
  ssize_t count;
  do {
    count = ::read(descriptor, content.data(), limit);
  } while (count < 0 && errno == EINTR);
  ::close(descriptor);
  if (count < 0) return std::nullopt;
  content.resize(static_cast<size_t>(count));
  return content;
}

}  // namespace

namespace {

// The names of a process, read from /proc once it is known to have settled.
struct KnownProcess {
  ino_t folder = 0;  // the inode of /proc/PID: a new process under a reused id has a new one
  int looks = 0;     // how many looks have seen it
  std::vector<std::string> names;
};

// A process's names settle within moments of its start (an exec replaces the program, posix_spawn returns
// before the kernel has set the new command line, Wine names the Windows program once it has loaded it):
// they are read at each of the first looks that see the process, then kept. Every so many looks every
// process is read again, for the rare one that replaces its program long after it started.
constexpr int kLooksWhileSettling = 5;
constexpr int kLooksBetweenFullReads = 60;

std::mutex knownProcessesMutex;
std::unordered_map<std::string, KnownProcess> knownProcesses;
int looksSinceFullRead = 0;

std::vector<std::string> ReadExecutableNames(const std::string& pid) {
  // argv[0] of a Windows program may be a long path; more than the first few kilobytes are never needed.
  constexpr size_t kLongestFirstWord = 4096;
  std::vector<std::string> names;
  const std::string folder = "/proc/" + pid;
  if (std::optional<std::string> comm = ReadProcFile((folder + "/comm").c_str(), 64);
      comm && !comm->empty()) {
    if (comm->back() == '\n') comm->pop_back();
    names.push_back(std::move(*comm));
  }
  if (std::optional<std::string> commandLine = ReadProcFile((folder + "/cmdline").c_str(), kLongestFirstWord);
      commandLine && !commandLine->empty()) {
    commandLine->resize(std::min(commandLine->find('\0'), commandLine->size()));
    names.push_back(std::move(*commandLine));
  }
  return names;
}

}  // namespace

std::vector<std::string> RunningExecutableNames() {
  std::vector<std::string> names;
  DIR* processes = ::opendir("/proc");
  if (processes == nullptr) return names;
  const std::lock_guard<std::mutex> lock(knownProcessesMutex);
  const bool fullRead = ++looksSinceFullRead >= kLooksBetweenFullReads;
  if (fullRead) looksSinceFullRead = 0;
  std::unordered_map<std::string, KnownProcess> seen;
  seen.reserve(knownProcesses.size());
  while (const dirent* entry = ::readdir(processes)) {
    const std::string_view pid = entry->d_name;
    if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    KnownProcess process;
    if (const auto known = knownProcesses.find(std::string(pid));
        known != knownProcesses.end() && known->second.folder == entry->d_ino) {
      process = std::move(known->second);
    }
    process.folder = entry->d_ino;
    if (fullRead || process.looks < kLooksWhileSettling)
      process.names = ReadExecutableNames(std::string(pid));
    ++process.looks;
    names.insert(names.end(), process.names.begin(), process.names.end());
    seen.emplace(std::string(pid), std::move(process));
  }
  ::closedir(processes);
  // Processes that have ended are forgotten.
  knownProcesses = std::move(seen);
  return names;
}

}  // namespace quaystead::platform
