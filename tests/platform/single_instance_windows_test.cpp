// The single-instance lock as a named mutex, seen from other processes (tests/platform/windows_probe.cpp).
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "windows_test_support.h"

namespace quaystead::platform {
namespace {

using windows_test::ChildProcess;
using windows_test::ExecutableFolder;
using windows_test::RunProbe;

// Exit codes of the probe's take-lock mode. RunProbe gives -1 for a probe that did not start or
// end in time, which matches neither.
constexpr long kGotTheLock = 0;
constexpr long kRefused = 1;

std::wstring LockName() {
  return L"QuaysteadTest-" + windows_test::UniqueSuffix();
}

std::string Narrow(const std::wstring& wide) {
  return std::string(wide.begin(), wide.end());
}

TEST(SingleInstanceTest, SecondProcessIsRefusedUntilTheFirstHasEnded) {
  const std::wstring name = LockName();
  const std::wstring readyName = name + L"-ready";
  // Created before the child starts, because the probe only opens an existing event. Manual reset
  // keeps it signalled.
  HANDLE ready = ::CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
  ASSERT_NE(ready, nullptr);

  ChildProcess first(ExecutableFolder() / L"platform_windows_probe.exe",
                     L"hold-lock " + name + L" " + readyName);
  ASSERT_TRUE(first.Started());
  // The probe signals after it has taken the lock, so the attempts below cannot come too early.
  ASSERT_EQ(::WaitForSingleObject(ready, 30000), WAIT_OBJECT_0) << "the first process never took the lock";

  EXPECT_EQ(RunProbe(L"take-lock " + name), kRefused);
  EXPECT_FALSE(TakeSingleInstanceLock(Narrow(name)));

  // Waits for the process to end; Windows then closes its handles, and the mutex goes with the
  // last one.
  first.End();
  EXPECT_EQ(RunProbe(L"take-lock " + name), kGotTheLock);
  ::CloseHandle(ready);
}

TEST(SingleInstanceTest, LockIsKeptForTheLifeOfTheProcessInTheSessionNamespace) {
  const std::wstring name = LockName();
  ASSERT_TRUE(TakeSingleInstanceLock(Narrow(name)));

  EXPECT_EQ(RunProbe(L"take-lock " + name), kRefused);
  // The second attempt shows that a refused process does not free the lock when it exits.
  EXPECT_EQ(RunProbe(L"take-lock " + name), kRefused);
  // A mutex of the user's logon session, not one of the whole machine.
  HANDLE local = ::OpenMutexW(SYNCHRONIZE, FALSE, (L"Local\\" + name).c_str());
  EXPECT_NE(local, nullptr);
  if (local != nullptr) ::CloseHandle(local);
  EXPECT_EQ(::OpenMutexW(SYNCHRONIZE, FALSE, (L"Global\\" + name).c_str()), nullptr);
}

}  // namespace
}  // namespace quaystead::platform
