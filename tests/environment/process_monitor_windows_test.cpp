// IsProcessRunning over the Toolhelp process snapshot, against processes started by the test: copies of a
// small helper executable under the game's name and near names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "environment/process_monitor.h"
#include "platform/windows_test_support.h"

namespace quaystead::environment {
namespace {

namespace fs = std::filesystem;
using windows_test::ChildProcess;

class ProcessMonitorTest : public ::testing::Test {
 protected:
  // Starts a copy of the helper stored as `fileName`; it waits until the test ends it.
  ChildProcess& Start(const std::wstring& fileName) {
    const fs::path executable = folder_.path() / fileName;
    if (!fs::exists(executable)) {
      fs::copy_file(windows_test::ExecutableFolder() / L"platform_windows_probe.exe", executable);
    }
    children_.push_back(std::make_unique<ChildProcess>(executable, L"sleep", true));
    EXPECT_TRUE(children_.back()->Started()) << executable;
    EXPECT_EQ(children_.back()->Wait(0), -1) << "ended at once: " << executable;
    return *children_.back();
  }

  windows_test::TemporaryFolder folder_{L"quaystead-processes"};
  // Declared after the folder: ended before their files are removed.
  std::vector<std::unique_ptr<ChildProcess>> children_;
};

TEST_F(ProcessMonitorTest, NoGameRunning) {
  EXPECT_FALSE(IsProcessRunning(kGameExecutable));
}

TEST_F(ProcessMonitorTest, GameExecutableFromAnyFolderCountsWhileItRuns) {
  ChildProcess& game = Start(L"Anno1800.exe");
  EXPECT_TRUE(IsProcessRunning(kGameExecutable));
  game.End();
  EXPECT_FALSE(IsProcessRunning(kGameExecutable));
}

TEST_F(ProcessMonitorTest, NameInCapitalsCounts) {
  Start(L"ANNO1800.EXE");
  EXPECT_TRUE(IsProcessRunning(kGameExecutable));
}

TEST_F(ProcessMonitorTest, NearNamesDoNotCount) {
  Start(L"Anno1800.exe.bak");
  Start(L"XAnno1800.exe");
  Start(L"Anno1800.ex");
  EXPECT_FALSE(IsProcessRunning(kGameExecutable));
}

TEST_F(ProcessMonitorTest, TwoInstancesOneEndedStillCounts) {
  ChildProcess& first = Start(L"Anno1800.exe");
  ChildProcess& second = Start(L"Anno1800.exe");
  first.End();
  EXPECT_TRUE(IsProcessRunning(kGameExecutable));
  second.End();
  EXPECT_FALSE(IsProcessRunning(kGameExecutable));
}

}  // namespace
}  // namespace quaystead::environment
