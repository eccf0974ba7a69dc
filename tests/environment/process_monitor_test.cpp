#include "environment/process_monitor.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quaystead::environment {
namespace {

namespace fs = std::filesystem;

// Starts copies of sleep under the names the game may have and ends them again. Every process the test starts
// is ended when the test ends.
class ProcessMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("quaystead-processes-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    while (!children_.empty()) End(children_.back());
    fs::remove_all(folder_);
  }

  // Runs a copy of sleep stored as `fileName`, with `argv0` as the first word of its command line (its own
  // path when empty), and returns once the process list shows it so. posix_spawn returns as soon as the
  // child has left the parent's memory, which is before the kernel has put the new command line in place.
  pid_t Start(const std::string& fileName, std::string argv0 = "") {
    const fs::path executable = folder_ / fileName;
    if (!fs::exists(executable)) {
      fs::copy_file("/bin/sleep", executable);
      fs::permissions(executable, fs::perms::owner_all);
    }
    if (argv0.empty()) argv0 = executable.string();
    std::string seconds = "60";
    char* arguments[] = {argv0.data(), seconds.data(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(::posix_spawn(&child, executable.c_str(), nullptr, nullptr, arguments, environ), 0);
    children_.push_back(child);
    const fs::path commandLine = fs::path("/proc") / std::to_string(child) / "cmdline";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (FirstWord(commandLine) != argv0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(FirstWord(commandLine), argv0);
    return child;
  }

  // Ends a child once; a process id that has been waited for may already belong to another process.
  void End(pid_t child) {
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    children_.erase(found);
    if (::kill(child, SIGKILL) == 0) ::waitpid(child, nullptr, 0);
  }

  static std::string FirstWord(const fs::path& commandLine) {
    std::ifstream input(commandLine, std::ios::binary);
    std::string word;
    std::getline(input, word, '\0');
    return word;
  }

  fs::path folder_;
  std::vector<pid_t> children_;
};

// The game's own name is only asserted to be found: a check that it is not found would also see a game
// started by any other test run on the machine. What must not match is checked on a name of this test's own,
// of the same shape ("Q" and eight digits, then ".exe").
std::string OwnName() {
  std::string name = "Q";
  name += std::to_string(10000000 + std::random_device{}() % 90000000);
  return name + ".exe";
}

TEST_F(ProcessMonitorTest, GameExecutableFromAnyFolderCounts) {
  Start("Anno1800.exe");
  EXPECT_TRUE(IsProcessRunning(kGameExecutable));
}

TEST_F(ProcessMonitorTest, NameInCapitalsCounts) {
  Start("ANNO1800.EXE");
  EXPECT_TRUE(IsProcessRunning(kGameExecutable));
}

// A game run through Wine or Proton: the command line starts with the Windows path of the executable, while
// the file that runs has another name.
TEST_F(ProcessMonitorTest, WindowsPathAsFirstWordOfTheCommandLineCounts) {
  Start("wine-preloader-stand-in", "C:\\Program Files\\Anno 1800\\Bin\\Win64\\Anno1800.exe");
  EXPECT_TRUE(IsProcessRunning(kGameExecutable));
}

TEST_F(ProcessMonitorTest, NearNamesDoNotCount) {
  const std::string name = OwnName();
  const std::string stem = name.substr(0, name.size() - 4);
  Start(stem);
  Start(name + ".bak");
  Start("X" + name);
  Start("stand-in", "C:\\Games\\" + name + " \\Bin");
  EXPECT_FALSE(IsProcessRunning(name));
  Start(name);
  EXPECT_TRUE(IsProcessRunning(name));
}

TEST_F(ProcessMonitorTest, TwoInstancesOneEndedStillCounts) {
  const std::string name = OwnName();
  EXPECT_FALSE(IsProcessRunning(name));
  const pid_t first = Start(name);
  const pid_t second = Start(name);
  End(first);
  EXPECT_TRUE(IsProcessRunning(name));
  End(second);
  EXPECT_FALSE(IsProcessRunning(name));
}

// The monitor keeps a process's names once they have settled; a process that replaces its program long after
// it started (a launcher script ending in exec) is found again within a minute of looks, one a second.
TEST_F(ProcessMonitorTest, AProcessThatBecomesTheGameLongAfterItStartedIsFoundWithinAMinuteOfLooks) {
  const std::string name = OwnName();
  const fs::path executable = folder_ / name;
  fs::copy_file("/bin/sleep", executable);
  fs::permissions(executable, fs::perms::owner_all);
  std::string shell = "/bin/sh";
  std::string command = "-c";
  std::string script = "read line; exec '" + executable.string() + "' 60";
  char* arguments[] = {shell.data(), command.data(), script.data(), nullptr};
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  pid_t child = 0;
  ASSERT_EQ(::posix_spawn(&child, shell.c_str(), &actions, nullptr, arguments, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  children_.push_back(child);
  // The shell waits for a line; meanwhile the monitor looks often enough to keep its names.
  for (int look = 0; look < 10; ++look) EXPECT_FALSE(IsProcessRunning(name));
  ASSERT_EQ(::write(input[1], "\n", 1), 1);
  ::close(input[1]);
  const fs::path commandLine = fs::path("/proc") / std::to_string(child) / "cmdline";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (FirstWord(commandLine) != executable.string() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(FirstWord(commandLine), executable.string());
  bool found = false;
  for (int look = 0; look < 60 && !found; ++look) found = IsProcessRunning(name);
  EXPECT_TRUE(found);
  End(child);
  EXPECT_FALSE(IsProcessRunning(name));
}

struct MatchCase {
  const char* entry;
  bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << '"' << c.entry << '"';
}

class ExecutableNameCases : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ExecutableNameCases, ComparesTheFileName) {
  EXPECT_EQ(ExecutableNameMatches(GetParam().entry, kGameExecutable), GetParam().matches) << GetParam().entry;
}

INSTANTIATE_TEST_SUITE_P(Entries, ExecutableNameCases,
                         ::testing::Values(MatchCase{"Anno1800.exe", true}, MatchCase{"anno1800.EXE", true},
                                           MatchCase{"D:Anno1800.exe", true},
                                           MatchCase{"/home/p/Games/Anno1800.exe", true},
                                           MatchCase{"C:\\Games\\Anno1800.exe", true},
                                           MatchCase{"Anno1800.exe/", false},
                                           MatchCase{" Anno1800.exe", false}, MatchCase{"Anno1800.ex", false},
                                           MatchCase{"ANNO1800.EXÉ", false}));

}  // namespace
}  // namespace quaystead::environment
