#include <gtest/gtest.h>

#include "platform/platform.h"
#include "windows_test_support.h"

namespace quaystead::platform {
namespace {

// The test executable carries the program's version record.
TEST(ExecutableFileVersionTest, ReadsTheFixedFileVersionOfTheRunningExecutable) {
  EXPECT_EQ(ExecutableFileVersion(), "18.7.3.4");
}

TEST(ExecutableFileVersionTest, ExecutableWithoutVersionRecordIsAnError) {
  constexpr long kError = 2;
  EXPECT_EQ(windows_test::RunProbe(L"version"), kError);
}

}  // namespace
}  // namespace quaystead::platform
